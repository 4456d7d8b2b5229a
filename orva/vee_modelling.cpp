/*
 * Adds an antenna model to the inverted-vee command by filling a Modelling description and handing
 * it to the shared nec_cli code. The options are read in one place, optionsOf, which serves both
 * the columns that report the inputs and the deck built from them. The finished design goes to
 * veeDeck, and its impedance and VSWR become the claims.
 */
#include "orva/vee_modelling.hpp"

#include <string>
#include <variant>

#include "nec/cli/modelling.hpp"
#include "orva/vee_nec.hpp"

namespace orva {

namespace cli = console::cli;
using cli::Given;
using cli::Value;

namespace {

// The angle and the wire diameter are optional, so each is read only when given; otherwise the
// default in VeeNecOptions stands, and the input columns report that default.
VeeNecOptions optionsOf(const Given& g) {
  VeeNecOptions options;
  if (g.has("included-angle")) options.includedAngleDeg = g.number("included-angle");
  options.ground = nec_cli::groundOf(g);
  if (g.has("wire-diameter")) options.wireDiameterMm = g.number("wire-diameter");
  return options;
}

}  // namespace

void addModelling(cli::Command<VeeDesign>& command) {
  nec_cli::Modelling<VeeDesign> m;
  m.program = "orva";
  m.options = {
      {.name = "included-angle",
       .value = "DEG",
       .help = "the angle between the legs in the model, above 0 and at most 180 degrees (180 is "
               "a flat dipole); 90 by default, refused when a leg end would touch the ground",
       .required = false,
       .refuses =
           [](double value) {
             // Only the number itself can be judged here. Whether a leg end would touch the ground
             // also depends on the design, so that refusal has to wait for the deck.
             return value > 0 && value <= 180
                        ? std::string()
                        : std::string("is not above 0 and at most 180 degrees");
           }},
      nec_cli::groundOption(),
      {.name = "wire-diameter",
       .value = "MM",
       .help = "the wire's diameter in the model, above 0 mm; 2 by default (about 12 AWG)",
       .required = false,
       .refuses =
           [](double value) {
             return value > 0 ? std::string() : std::string("is not above 0 mm");
           }},
  };
  m.inputs = {
      {"included_angle_deg", "the angle between the legs in the model",
       [](const Given& g, const VeeDesign&) { return Value(optionsOf(g).includedAngleDeg); }, true},
      nec_cli::groundColumn<VeeDesign>(),
      {"wire_diameter_mm", "the wire's diameter in the model",
       [](const Given& g, const VeeDesign&) { return Value(optionsOf(g).wireDiameterMm); }, true},
  };
  m.deck = [](const Given& g, const VeeDesign& vee, const nec_cli::Band& band,
              const std::string& line) -> std::variant<nec::Deck, cli::Refusal> {
    VeeNecOptions options = optionsOf(g);
    // The band and the command line come as arguments, not from the given options, so optionsOf
    // cannot fill them in.
    options.spanPercent = band.spanPercent;
    options.stepsEachSide = band.stepsEachSide;
    options.command = line;
    auto deck = veeDeck(vee, options);
    // Faults other than the wire diameter are blamed on the included angle, so a new kind of fault
    // needs its own option name here.
    if (const VeeNecRefusal* refused = std::get_if<VeeNecRefusal>(&deck))
      return cli::Refusal{
          refused->fault == VeeNecRefusal::Fault::WireDiameter ? "wire-diameter" : "included-angle",
          refused->reason};
    return std::get<nec::Deck>(std::move(deck));
  };
  m.feedOhms = [](const Given&) { return designFeedOhms; };
  // A VeeDesign holds no gain or beam widths, so those claims stay empty and only the impedance
  // and VSWR are passed on.
  m.claims = [](const VeeDesign& vee) {
    return nec_cli::Claims{.gainDbd = std::nullopt,
                           .eBeamWidthDeg = std::nullopt,
                           .hBeamWidthDeg = std::nullopt,
                           .impedanceOhm = vee.impedance,
                           .vswr = vee.vswr};
  };
  nec_cli::addModelling(command, std::move(m));
}

}  // namespace orva
