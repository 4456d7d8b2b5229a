// A printer for tests in place of the devices: what it takes is kept on its paper. It can be
// switched off (an open fails) and given only so much room (a write fails once that is
// used up), and a test puts it right by changing these while the program shows its error.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/printer/channel.hpp"

struct TestPrinter {
  static constexpr size_t endless = static_cast<size_t>(-1);

  bool off = false;
  size_t room = endless;               // bytes it takes before its writes fail
  std::string fault = "out of paper";  // the message of a write that fails
  std::string paper;
  std::vector<std::string> devices;  // the device name of each printout, in order
  int opens = 0;

  // What the channel calls for a printer device.
  console::Channel::PortFactory factory();
};

class TestPort : public console::PrinterPort {
 public:
  explicit TestPort(TestPrinter& printer) : printer_(printer) {}

  bool open() override {
    if (printer_.off) {
      error_ = "printer switched off";
      return false;
    }
    ++printer_.opens;
    open_ = true;
    return true;
  }

  std::optional<size_t> write(std::string_view bytes) override {
    if (!open_) ADD_FAILURE() << "written before it was opened again";
    if (printer_.room == 0) {
      error_ = printer_.fault;
      open_ = false;
      return std::nullopt;
    }
    size_t taken = std::min(bytes.size(), printer_.room);
    printer_.paper += bytes.substr(0, taken);
    if (printer_.room != TestPrinter::endless) printer_.room -= taken;
    return taken;
  }

  std::string error() const override { return error_; }

 private:
  TestPrinter& printer_;
  bool open_ = false;
  std::string error_;
};

inline console::Channel::PortFactory TestPrinter::factory() {
  return [this](std::string_view device) {
    devices.emplace_back(device);
    return std::make_unique<TestPort>(*this);
  };
}
