#pragma once
// Rounding, truncation and remainders with the game's fixed conventions: halves go to the even
// neighbour, truncation goes toward zero, and float-to-int conversions saturate instead of
// overflowing.

namespace engine {

// Banker's rounding: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -1.5 -> -2. Values beyond the int range give
// the nearest int limit; NaN gives 0 with a warning.
int RoundHalfEven(float value);

// Rounds to one decimal place with halves to even on that decimal. The float is taken as the
// decimal it prints as (its shortest round-trip text), so 0.35f, stored as 0.34999999..., is
// treated as 0.35 and gives 0.4, while 0.25 gives 0.2 and 0.45 gives 0.4. Non-finite values are
// returned unchanged.
float RoundHalfEvenTo1Decimal(float value);

// Toward zero: 2.9 -> 2, -2.9 -> -2. Saturates like RoundHalfEven; NaN gives 0 with a warning.
int TruncateToInt(float value);

// Remainder with the sign of the dividend, like C's fmod. A zero divisor gives 0 instead of NaN.
float FmodDividendSign(float x, float y);

// Wraps t into [0, length), also for negative t, e.g. angles into [0, 360). A length that is not
// positive gives 0 with a warning.
float Repeat(float t, float length);

// a mod n in [0, n) for n > 0, so negative a wraps around: PositiveModulo(-1, 4) == 3. A divisor
// that is not positive gives 0 with a warning.
int PositiveModulo(int a, int n);

}  // namespace engine
