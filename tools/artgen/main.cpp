// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// brellin-artgen: draws every picture Brellin embeds and writes them into the
// given folder. Output is deterministic so the committed files only change
// when the drawing code does.
#include "artwork.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QTextStream>

#include <functional>

using namespace artgen;

namespace {

// Only files whose name ends in ".jpg" get this quality; the PNG icons use the writer's defaults.
constexpr int JpegQuality = 92;
// Fixed resolution tag so the files don't depend on the machine's screen.
constexpr int DotsPerMeter = 2835;

// All diagnostics share this single static stderr stream; each message ends with Qt::endl, which
// flushes it.
QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

// The caller's family string is written only on success and is left untouched when either check
// fails.
bool loadFont(const QString& path, QString* family)
{
    if (!QFile::exists(path)) {
        err() << "brellin-artgen: font file missing: " << path << Qt::endl;
        return false;
    }
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (id < 0 || families.isEmpty()) {
        err() << "brellin-artgen: cannot load font: " << path << Qt::endl;
        return false;
    }
    *family = families.first();
    return true;
}

// The && chain stops at the first font that fails, so only that file is reported before the
// install hint, and the remaining families stay unset.
bool loadFonts(Fonts* fonts)
{
    const QString liberation = QStringLiteral("/usr/share/fonts/truetype/liberation2/");
    const QString dancing = QStringLiteral("/usr/share/fonts/opentype/dancingscript/");
    const bool ok = loadFont(liberation + "LiberationSans-Bold.ttf", &fonts->sansBold) &&
                    loadFont(dancing + "DancingScript-Regular.otf", &fonts->script) &&
                    loadFont(dancing + "DancingScript-Bold.otf", &fonts->scriptBold);
    if (!ok)
        err() << "brellin-artgen: install fonts-liberation2 and fonts-dancingscript" << Qt::endl;
    return ok;
}

// QImageWriter picks the format from the file suffix.
bool save(const QImage& image, const QString& path)
{
    QImageWriter writer(path);
    if (path.endsWith(QLatin1String(".jpg")))
        writer.setQuality(JpegQuality);
    if (!writer.write(image)) {
        err() << "brellin-artgen: cannot write " << path << ": " << writer.errorString()
              << Qt::endl;
        return false;
    }
    return true;
}

using Painter = std::function<void(QPainter&, double scale)>;

// Writes name.jpg at the logical size and name@2x.jpg at twice that.
bool writePair(const QDir& dir, const QString& name, QSize size, const Painter& paint)
{
    for (const int scale : {1, 2}) {
        QImage image(size * scale, QImage::Format_RGB32);
        // The image is RGB32 and starts out white, so nothing depends on alpha, which JPEG cannot
        // store.
        image.fill(Qt::white);
        image.setDotsPerMeterX(DotsPerMeter * scale);
        image.setDotsPerMeterY(DotsPerMeter * scale);
        {
            // The painter lives in its own block so it finishes before the image is saved.
            QPainter p(&image);
            p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                             QPainter::SmoothPixmapTransform);
            // After this scale the paint callback works in logical units at both sizes; the scale
            // is also passed in for callbacks that need it, such as the background.
            p.scale(scale, scale);
            paint(p, scale);
        }
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@2x");
        if (!save(image, dir.filePath(name + suffix + ".jpg")))
            return false;
    }
    return true;
}

// Lists the button images together with their logical size and style; windowY is read in main to
// pick the button's corner colour.
struct ButtonArt
{
    const char* name;
    QSize size;
    ButtonStyle style;
    // Roughly where the button sits on the main window, for its corner colour.
    double windowY;
};

// The lines helper builds a one- or two-line label, depending on whether a second string is given.
// The empty member inside each style is left at its default here.
QList<ButtonArt> buttonArt()
{
    const QColor white(255, 255, 255);
    const QColor dark(28, 24, 20);
    const auto lines = [](const char* a, const char* b = nullptr) {
        QStringList l{QString::fromLatin1(a)};
        if (b)
            l << QString::fromLatin1(b);
        return l;
    };
    const QColor red(204, 34, 32);
    const QColor green(40, 150, 52);
    const QColor violet(96, 70, 200);
    return {
        {"zerotimer", {61, 44}, {lines("ZERO", "TIMER"), red, white, {}, true}, 500},
        {"savetofile", {159, 34}, {lines("SAVE TO FILE"), violet, white, {}}, 450},
        {"copy", {159, 35}, {lines("COPY"), QColor(190, 104, 36), white, {}}, 410},
        {"erase", {149, 37}, {lines("ERASE"), QColor(22, 146, 140), white, {}}, 370},
        {"exit", {111, 53}, {lines("EXIT"), red, white, {}}, 510},
        {"timeroff", {109, 44}, {lines("TIMER OFF"), green, white, {}}, 500},
        {"timeron", {109, 44}, {lines("TIMER ON"), green, white, {}}, 500},
        {"gopink", {37, 35}, {lines("GO"), QColor(250, 140, 190), dark, {}}, 100},
        {"golilac", {37, 33}, {lines("GO"), QColor(196, 162, 232), dark, {}}, 210},
        {"goblue", {37, 35}, {lines("GO"), QColor(64, 214, 214), dark, {}}, 320},
    };
}

// The icons land in an "icons" subfolder as brellin-<size>.png. Size 16 comes from the pixel table
// and the others are vector drawings; there are no @2x variants.
bool writeIcons(const QDir& dir, const Fonts& fonts)
{
    if (!dir.mkpath(QStringLiteral("icons"))) {
        err() << "brellin-artgen: cannot create " << dir.filePath("icons") << Qt::endl;
        return false;
    }
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        QImage icon = renderIcon(size, fonts);
        icon.setDotsPerMeterX(DotsPerMeter);
        icon.setDotsPerMeterY(DotsPerMeter);
        if (!save(icon, dir.filePath(QStringLiteral("icons/brellin-%1.png").arg(size))))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // Never needs a display; the offscreen platform keeps it usable in builds.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    // Anything other than exactly one argument exits with 2, keeping usage errors apart from the 1
    // returned for runtime failures.
    if (args.size() != 2) {
        err() << "usage: brellin-artgen <assets-dir>" << Qt::endl;
        return 2;
    }
    QDir dir(args.at(1));
    // mkpath(".") creates the target folder and any missing parents, and succeeds if it already
    // exists.
    if (!dir.mkpath(QStringLiteral("."))) {
        err() << "brellin-artgen: cannot create " << args.at(1) << Qt::endl;
        return 1;
    }

    Fonts fonts;
    if (!loadFonts(&fonts))
        return 1;

    // Because each step is chained through ok, the first failed write skips all the files after
    // it. Only the background uses the scale; the other callbacks ignore it.
    bool ok = writePair(dir, "background", {1022, 722}, [](QPainter& p, double scale) {
        paintBackground(p, {1022, 722}, scale);
    });
    ok = ok && writePair(dir, "splash", {300, 300}, [&](QPainter& p, double) {
             paintSplash(p, {300, 300}, fonts);
         });
    // Each iteration works on its own copy of the entry and fills in the corner colour sampled
    // from the background at windowY. The lambda captures that copy by reference, which holds
    // because writePair calls it before the iteration ends.
    for (ButtonArt button : buttonArt()) {
        button.style.corner = backgroundColorAt(button.windowY);
        ok = ok && writePair(dir, button.name, button.size, [&](QPainter& p, double) {
                 paintButton(p, button.size, button.style, fonts);
             });
    }
    ok = ok && writeIcons(dir, fonts);
    // A missing font, a folder that cannot be created or any failed write all exit with 1.
    return ok ? 0 : 1;
}
