#include "orva/vee_design.hpp"

#include <cmath>

namespace orva {

const FeedPointRow& feedPointFor(float heightRatio) {
  for (const FeedPointRow& row : FeedPointTable)
    if (heightRatio < row.upperBound) return row;
  return FeedPointTable.back();  // only a NaN gets here
}

void computeVee(VeeDesign& vee) {
  // 492 x 9.5 / MHz is the whole wire in tenths of a foot, rounded to a whole tenth.
  float tenthsOfFeet = std::floor(vee.lengthConstant * 9.5f / vee.frequency + 0.5f);
  vee.totalLength = tenthsOfFeet / 10;
  vee.wavelength = vee.lengthConstant * 2 / vee.frequency;
  float tenthsOfInches = std::floor(vee.totalLength * 120 + 0.5f);
  vee.totalInches = tenthsOfInches / 10;
  float heightRatio = vee.height / vee.wavelength;
  const FeedPointRow& feedPoint = feedPointFor(heightRatio);
  vee.impedance = feedPoint.impedance;
  vee.vswr = feedPoint.vswr;
}

}  // namespace orva
