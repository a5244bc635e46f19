#pragma once
// A toolkit over a headless machine and a fresh temporary directory, for the
// menu and help tests.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless_platform.h"
#include "textwin/toolkit.h"

namespace tallix::textwin {

struct ToolkitMachine {
  ToolkitMachine() = default;
  explicit ToolkitMachine(std::string_view script) : hp(script) {}
  platform::HeadlessPlatform hp;
  ToolkitVariables vars;
  Toolkit tk{hp.pc, vars.refs()};
  void type(std::string_view script) { hp.console.type(script); }
  std::string row(int r) const { return hp.row(r); }
  std::string row(int r, int first, int last) const { return hp.row(r, first, last); }
  int attr(int r, int c) const { return platform::cellAttr(hp.pc.screen.at(r, c)); }
};

class TempDir {
 public:
  TempDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() /
            ("tallix_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
             std::to_string(::getpid()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The directory with a trailing "/", as homeDir is kept.
  std::string dir() const { return path_.string() + "/"; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  void write(const std::string& name, std::span<const std::uint8_t> bytes) const {
    std::ofstream out(file(name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<std::uint8_t> read(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path path_;
};

}  // namespace tallix::textwin
