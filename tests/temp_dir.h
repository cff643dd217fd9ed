// A folder of a test's own under the system's temporary folder, removed
// with everything in it when the test ends, so two runs on one machine
// never share a file.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace testutil {

class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "lh_test_XXXXXX").string();
        if (::mkdtemp(tmpl.data())) path_ = tmpl;
        EXPECT_FALSE(path_.empty()) << "cannot make a temporary folder";
    }
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string Path(const std::string& name) const { return (std::filesystem::path(path_) / name).string(); }
    // Writes a file in the folder and returns its path.
    std::string Write(const std::string& name, const std::string& text) const {
        const std::string p = Path(name);
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    const std::string& Root() const { return path_; }

private:
    std::string path_;
};

}  // namespace testutil
