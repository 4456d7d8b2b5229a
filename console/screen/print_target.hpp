// Print items and the rules that place them: an item that does not fit the rest of the line
// starts the next one, "," moves to the next 14-column zone, tab(n) moves to column n.
// The screen and the printer channel share these rules.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace console {

struct Tab {
  int column;
};
inline Tab tab(int column) {
  return Tab{column};
}

// The "," separator: on to the next print zone.
struct NextZone {};
inline constexpr NextZone zone{};

// A trailing ";": the statement leaves its line open.
struct KeepLine {};
inline constexpr KeepLine keepLine{};

// A string, a number in free format, or one of the separators above.
class PrintItem {
 public:
  PrintItem(std::string_view text) : item_(text) {}
  PrintItem(const char* text) : item_(std::string_view(text)) {}
  PrintItem(const std::string& text) : item_(std::string_view(text)) {}
  PrintItem(float number) : item_(number) {}
  PrintItem(double number) : item_(static_cast<float>(number)) {}
  PrintItem(int number) : item_(static_cast<float>(number)) {}
  PrintItem(Tab t) : item_(t) {}
  PrintItem(NextZone z) : item_(z) {}
  PrintItem(KeepLine k) : item_(k) {}

  const auto& value() const { return item_; }

 private:
  std::variant<std::string_view, float, Tab, NextZone, KeepLine> item_;
};

class PrintTarget {
 public:
  static constexpr int lineWidth = 80;
  static constexpr int zoneWidth = 14;
  static constexpr int lastZone = 57;

  virtual ~PrintTarget() = default;

  // One print statement. It ends its line unless its last item is a separator (keepLine,
  // zone).
  template <class... Items>
  void print(const Items&... items) {
    printItems({PrintItem(items)...});
  }
  void printItems(std::initializer_list<PrintItem> items);

  virtual int column() const = 0;  // 1 to 80

 protected:
  // Text at the current column; past column 80 it goes on in the next line.
  virtual void put(std::u32string_view text) = 0;
  virtual void endLine() = 0;

 private:
  void printText(std::u32string_view text);
  void tabTo(int column);
};

}  // namespace console
