#pragma once

namespace gaspipe::portable {

// base^exponent to about 100 bits, rounded to double: the correctly rounded
// power but in cases too rare to meet, so the same bits on every machine,
// where the library powers differ from one library (or processor) to another.
// A result outside the normal range, a base not above 0 or a value that is
// not finite are the library's.
double pow(double base, double exponent);

// The same bits by the long double-double series alone, at about twelve
// times the cost: what pow falls back on where its tables leave the rounding in
// doubt, and what the tests hold it to.
double powFromSeries(double base, double exponent);

}  // namespace gaspipe::portable
