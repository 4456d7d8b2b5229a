// What Tavik's design commands share: the frequency option, a refusal in the command line's
// words, the pages of a report, and the columns of lengths in feet and metres.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "console/cli/command.hpp"
#include "console/dialects/write_console.hpp"
#include "tavik/design_values.hpp"

namespace tavik {

namespace cli = console::cli;

// The nine wire arrays, in the order of the menu.
std::vector<cli::CommandEntry> wireArrayCommands();

// The design frequency as EnterDesignFrequency takes it: above 0 and below 30 MHz. Every
// number option of the designs is read as Tavik's questions read a number (readTypedNumber).
cli::Option frequencyOption();

// The option that gives an answer, and the refusal of that answer in words. A highest
// frequency at or below the lowest names the lowest, as the screen's message shows it.
std::string_view optionFor(Answer answer);
cli::Refusal commandRefusal(const Refusal& refusal);

// What an option refuses of one value on its own: the reason of `refusal`, or empty.
template <class Check>
std::function<std::string(double)> refusing(Check refusal) {
  return [refusal](double value) {
    std::optional<Refusal> refused = refusal(value);
    return refused ? commandRefusal(*refused).why : std::string();
  };
}

// The check of a sweep's designs where the options' own refusals are all the design's: each
// value is refused as it is read, and no design need be made twice.
inline std::optional<std::pair<size_t, cli::Refusal>> refusedByTheOptions(
    std::span<const cli::Given>) {
  return std::nullopt;
}

// A design as the command line makes it: the design, or the refusal of its first answer.
template <class D>
std::variant<D, cli::Refusal> madeOf(Designed<D> designed) {
  if (const Refusal* refused = std::get_if<Refusal>(&designed)) return commandRefusal(*refused);
  return std::get<D>(std::move(designed));
}

// The pages a screen shows of a design, one after the other, each as the blank row that
// begins every Tavik page and then its rows up to the last that is not blank; what asks for
// Enter is left out, so that a sweep's reports follow one another as pages do.
using PageWriter = std::function<void(console::WriteConsole&)>;
void emitPages(const console::Emit& emit, std::initializer_list<PageWriter> pages);

// Tavik's metres are feet over 3.28, as every page shows them.
inline constexpr double feetPerMetre = 3.28;

// A number the option gave, echoed; and a figure of the design.
template <class D>
cli::Column<D> echoed(std::string_view key, std::string_view meaning, std::string_view option) {
  return {key, meaning,
          [option](const cli::Given& g, const D&) { return cli::Value(g.number(option)); }, true};
}

template <class D>
cli::Column<D> figure(std::string_view key, std::string_view meaning,
                      std::function<double(const D&)> of) {
  return {key, meaning,
          [of = std::move(of)](const cli::Given&, const D& d) { return cli::Value(of(d)); }};
}

// A length of the design in feet and in metres, each under its own key.
template <class D>
void addLength(std::vector<cli::Column<D>>& columns, std::string_view feetKey,
               std::string_view metresKey, std::string_view meaning,
               std::function<Dimension(const D&)> of) {
  columns.push_back(figure<D>(feetKey, meaning, [of](const D& d) { return of(d).feet; }));
  columns.push_back(figure<D>(metresKey, meaning, [of](const D& d) { return of(d).metres; }));
}

// The wavelength the header shows, in metres (300 / f) and in feet at 3.28 ft to the metre.
template <class D>
void addWavelength(std::vector<cli::Column<D>>& columns) {
  columns.push_back(figure<D>("wavelength_m", "the wavelength, 300 / f",
                              [](const D& d) { return d.wavelength; }));
  columns.push_back(figure<D>("wavelength_ft", "the wavelength, 984 / f",
                              [](const D& d) { return d.wavelength * feetPerMetre; }));
}

}  // namespace tavik
