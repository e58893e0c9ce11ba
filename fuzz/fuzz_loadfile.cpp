// The file layer's load on arbitrary file contents: a refused file leaves the
// image as it was; an accepted one gives exactly the file's leading bytes.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "configfile.h"

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("fuzz.tvc"));
    {
        QFile file(path);
        Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Check(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }

    CConfigImage image;
    const std::vector<std::uint8_t> before = image.data;
    const FileResult result = LoadConfigFile(path, image);
    Check(image.data.size() == before.size());
    if (!result.ok) {
        Check(!result.message.isEmpty());
        Check(image.data == before);
    } else if (size == 0) {
        Check(image.data == before);
    } else {
        Check(size >= before.size());
        Check(std::equal(image.data.begin(), image.data.end(), data));
    }
    return 0;
}
