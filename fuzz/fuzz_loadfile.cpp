// The file layer's load on arbitrary file contents: a refused file leaves the
// image as it was; an accepted one gives exactly the file's leading bytes.
#include <QByteArray>
#include <QString>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "configfile.h"
#include "fuzzcheck.h"

namespace {

// One file for the whole run, in memory and rewritten in place for each
// input: the load opens it by name as it would any other regular file, and no
// disk is written (a file in /tmp cost more than the load itself).
struct FuzzFile {
    FuzzFile()
    {
        fd = ::memfd_create("fuzz.tvc", MFD_CLOEXEC);
        FUZZ_CHECK(fd >= 0);
        path = QStringLiteral("/proc/self/fd/%1").arg(fd);
    }
    void Hold(const std::uint8_t* data, std::size_t size) const
    {
        FUZZ_CHECK(::ftruncate(fd, 0) == 0);
        for (std::size_t done = 0; done < size;) {
            const ssize_t n = ::pwrite(fd, data + done, size - done, off_t(done));
            FUZZ_CHECK(n > 0);
            done += std::size_t(n);
        }
    }
    int fd = -1;
    QString path;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const FuzzFile file;
    // An image of its own, reset to the defaults for each input.
    static CConfigImage image;
    static const std::vector<std::uint8_t> before = image.data;
    file.Hold(data, size);

    image.data = before;
    const FileResult result = LoadConfigFile(file.path, image);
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
