/*
 * Gives the Yagi command its modelling options and the callbacks that turn a finished design into
 * a NEC-2 deck. The callbacks share two helpers that settle the driven element and the limb
 * spacing, defaults included, so the reported inputs, the deck and the feed impedance agree on the
 * same choice. Options are checked in two stages: a range check on the value alone, then checks in
 * the deck callback that need the other options or the design.
 */
#include "quendral/yagi/yagi_modelling.hpp"

#include <string>
#include <variant>

#include "nec/cli/modelling.hpp"
#include "quendral/yagi/yagi_nec.hpp"

namespace quendral {

namespace cli = console::cli;
using cli::Given;
using cli::Value;

namespace {

// Without --driven the answer is Straight, and the choice's name is asked for only when the option
// was given.
DrivenElement drivenOf(const Given& g) {
  return g.has("driven") && g.choiceName("driven") == "folded" ? DrivenElement::Folded
                                                               : DrivenElement::Straight;
}

// The default comes from YagiNecOptions, so it is set in one place; the help text below repeats it
// as 0.05 and has to be changed along with it.
double limbSpacingOf(const Given& g) {
  return g.has("limb-spacing") ? g.number("limb-spacing")
                               : YagiNecOptions{}.foldedSpacingWavelengths;
}

}  // namespace

void addModelling(cli::Command<RunValues>& command) {
  nec_cli::Modelling<RunValues> m;
  m.program = "quendral yagi";
  m.options = {
      {.name = "driven",
       .value = "ELEMENT",
       .help = "the driven element in the model; straight by default",
       .kind = cli::OptionKind::Choice,
       .required = false,
       .choices = {{"straight", "a straight dipole of the design's length, fed at its centre", ""},
                   {"folded", "the folded dipole the design is made for (200 ohms, 4:1 balun)",
                    ""}}},
      {.name = "limb-spacing",
       .value = "WAVELENGTHS",
       .help = "with --driven folded: the limbs centre to centre, 0.02 to 0.1 wavelength; 0.05 by "
               "default",
       .required = false,
       .refuses =
           [](double value) {
             // An empty string accepts the value. Both limits are allowed, so 0.02 and 0.1 pass
             // and 0.11 is refused; NaN fails both comparisons and is refused too.
             return value >= 0.02 && value <= 0.1
                        ? std::string()
                        : std::string("is not from 0.02 to 0.1 wavelength");
           }},
  };
  m.inputs = {
      {"driven", "the driven element in the model: straight or folded",
       [](const Given& g, const RunValues&) {
         return Value(std::string(drivenOf(g) == DrivenElement::Folded ? "folded" : "straight"));
       },
       true},
      {"limb_spacing_wavelengths",
       "the folded dipole's limbs centre to centre; null for a straight one",
       [](const Given& g, const RunValues&) {
         return drivenOf(g) == DrivenElement::Folded ? Value(limbSpacingOf(g)) : Value();
       },
       true},
  };
  m.deck = [](const Given& g, const RunValues& run, const nec_cli::Band& band,
              const std::string& line) -> std::variant<nec::Deck, cli::Refusal> {
    // A spacing without a folded dipole would have no effect on the model, so it is refused
    // instead of ignored, also when --driven is left out.
    if (g.has("limb-spacing") && drivenOf(g) != DrivenElement::Folded)
      return cli::Refusal{"limb-spacing", "is only for --driven folded"};
    if (drivenOf(g) == DrivenElement::Folded) {
      // The frequency is in MHz and the result in mm: at 1296 MHz the wavelength is about 231 mm,
      // so 0.02 of it puts the limbs about 4.6 mm apart.
      double spacingMm = limbSpacingOf(g) * nec::speedOfLight * 1000 / run.design.frequency;
      // The spacing is between centres, so limbs whose spacing equals the element diameter already
      // touch. In the example above, 5 mm elements are refused and 4 mm ones pass.
      if (spacingMm <= run.design.elementDiameterMm)
        return cli::Refusal{"limb-spacing", "puts the limbs " + nec::printed("%.2f", spacingMm) +
                                                " mm apart centre to centre, and elements of " +
                                                nec::printed("%g", run.design.elementDiameterMm) +
                                                " mm would touch: give a wider spacing"};
    }
    YagiNecOptions options;
    options.driven = drivenOf(g);
    options.foldedSpacingWavelengths = limbSpacingOf(g);
    options.spanPercent = band.spanPercent;
    options.stepsEachSide = band.stepsEachSide;
    options.command = line;
    return yagiDeck(run.design, run.elements, options);
  };
  m.feedOhms = [](const Given& g) { return designFeedOhms(drivenOf(g)); };
  // The elements are horizontal: the E-plane is the horizontal plane.
  m.claims = [](const RunValues& run) {
    // Impedance and VSWR stay empty, so only the gain and the two beam widths are put forward as
    // the design's claims.
    return nec_cli::Claims{.gainDbd = run.design.gainDbd,
                           .eBeamWidthDeg = run.design.horizontalBeamWidth,
                           .hBeamWidthDeg = run.design.verticalBeamWidth,
                           .impedanceOhm = std::nullopt,
                           .vswr = std::nullopt};
  };
  // The callbacks capture nothing and get all they need as arguments, so they can be kept after
  // this function returns.
  nec_cli::addModelling(command, std::move(m));
}

}  // namespace quendral
