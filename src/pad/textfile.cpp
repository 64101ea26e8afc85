#include "pad/textfile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace textfile {

QByteArray encode(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    bytes.replace("\n", "\r\n");
    bytes.append("\r\n");
    return bytes;
}

bool save(const QString& fileName, const QString& text, QString* error)
{
    if (QFileInfo(fileName).isDir()) {
        *error = QStringLiteral("it is a folder");
        return false;
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    const QByteArray bytes = encode(text);
    if (file.write(bytes) != bytes.size()) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace textfile
