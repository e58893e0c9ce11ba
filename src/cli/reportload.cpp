// The report module as a shared object loaded with the dynamic linker.
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <string>
#include <vector>

#include "reportmodule.h"

namespace {

std::string ExecutableFolder()
{
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return {};
    std::string folder(path, static_cast<size_t>(n));
    const size_t slash = folder.rfind('/');
    return slash == std::string::npos ? std::string() : folder.substr(0, slash);
}

// Beside the program in a build tree, else where the package installs it.
ReportModule LoadModule()
{
    ReportModule module;
    std::vector<std::string> candidates;
    if (const std::string folder = ExecutableFolder(); !folder.empty())
        candidates.push_back(folder + "/" REPORT_MODULE_FILE);
    candidates.push_back(TOLVARIN_MODULE_DIR "/" REPORT_MODULE_FILE);
    for (const std::string& path : candidates) {
        if (access(path.c_str(), F_OK) != 0)
            continue;
        // Never closed: the application it creates lives until the end.
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            module.error = dlerror();
            return module;
        }
        module.createApplication =
            reinterpret_cast<ReportCreateApplicationFn>(dlsym(handle, ReportCreateApplicationSymbol));
        module.run = reinterpret_cast<ReportRunFn>(dlsym(handle, ReportRunSymbol));
        if (!module.createApplication || !module.run) {
            module = {};
            module.error = path + ": unvollständiges Modul";
        }
        return module;
    }
    module.error = candidates.back() + " fehlt";
    return module;
}

}  // namespace

const ReportModule& FindReportModule()
{
    static const ReportModule module = LoadModule();
    return module;
}
