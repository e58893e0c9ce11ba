// The file layer's load on arbitrary file contents: a refused file leaves the
// image as it was; an accepted one gives exactly the file's leading bytes.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "configfile.h"
#include "fuzzcheck.h"

namespace {

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("fuzz.tvc"));
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }

    CConfigImage image;
    const std::vector<std::uint8_t> before = image.data;
    const FileResult result = LoadConfigFile(path, image);
    FUZZ_CHECK(image.data.size() == before.size());
    if (!result.ok) {
        FUZZ_CHECK(!result.message.isEmpty());
        FUZZ_CHECK(image.data == before);
    } else if (size == 0) {
        FUZZ_CHECK(image.data == before);
    } else {
        FUZZ_CHECK(size >= before.size());
        FUZZ_CHECK(std::equal(image.data.begin(), image.data.end(), data));
    }
    return 0;
}
