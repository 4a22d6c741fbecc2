#pragma once
// The library's error state, one per thread (each thread fits as if alone). Every routine
// that can fail stores its outcome here before it returns (success included); nothing
// else clears it. The three code families share numbers: the meaning follows from the
// routine that stored it.

#include <cstdint>

namespace numerics {

// Function evaluation codes (part of the vocabulary; no routine here stores them).
inline constexpr std::int32_t FOK = 0;
inline constexpr std::int32_t FDOMAIN = -1;
inline constexpr std::int32_t FSING = -2;
inline constexpr std::int32_t FOVERFLOW = -3;
inline constexpr std::int32_t FUNDERFLOW = -4;
inline constexpr std::int32_t FTLOSS = -5;
inline constexpr std::int32_t FPLOSS = -6;

// Matrix routines.
inline constexpr std::int32_t MATOK = 0;
inline constexpr std::int32_t MATNONCONV = -1;
inline constexpr std::int32_t MATSING = -2;
inline constexpr std::int32_t MATERRDIM = -3;
inline constexpr std::int32_t MATNOTPD = -4;

// Optimization and nonlinear regression.
inline constexpr std::int32_t OPTOK = 0;
inline constexpr std::int32_t OPTNONCONV = -1;
inline constexpr std::int32_t OPTSING = -2;
inline constexpr std::int32_t OPTBIGLAMBDA = -5;
inline constexpr std::int32_t NLMAXPAR = -6;
inline constexpr std::int32_t NLNULLPAR = -7;

// The stored code, one per thread; 0 when the thread starts.
extern thread_local std::int32_t GERRCODE;

void SETERRCODE(std::int32_t ErrCode);
std::int32_t MATHERR();

} // namespace numerics
