// The measurement-file reader, as "ReLoad" uses it, on any bytes. What it stores, written
// back by the writer and read again, must come back as stored (to the 6 decimals written).
// An input "*N\n<text>" stands for <text> with its last line repeated N times (N up to
// 30000), so that short inputs reach huge files and more lines than the buffer holds.
#include "measurement/measurement_file.h"
#include "measurement/settings.h"
#include "fuzz_check.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <optional>

namespace {

constexpr std::int32_t ROUND_TRIP_ROWS = 1000;

// Whether the text spells a non-finite number somewhere ("nan", "inf"), in any case.
bool mentionsNonFinite(std::string_view text) {
    auto contains = [text](std::string_view word) {
        return std::search(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == b;
               }) != text.end();
    };
    return contains("nan") || contains("inf");
}

std::string expand(std::string_view input) {
    const std::size_t firstEnd = input.find('\n');
    if (input.empty() || input[0] != '*' || firstEnd == std::string_view::npos) return std::string(input);
    int count = 0;
    for (const char c : input.substr(1, firstEnd - 1)) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::string(input);
        count = std::min(count * 10 + (c - '0'), 30000);
    }
    const std::string_view text = input.substr(firstEnd + 1);
    const std::size_t lastEnd = text.find_last_of("\r\n");
    const std::size_t lastLine = lastEnd == std::string_view::npos ? 0 : lastEnd + 1;
    std::string contents(text.substr(0, lastLine));
    // Doubling keeps a count of 30000 at 15 appends.
    std::string unit = std::string(text.substr(lastLine)) + "\r\n";
    for (; count > 0; count >>= 1) {
        if (count & 1) contents += unit;
        if (count > 1) unit += unit;
    }
    return contents;
}

bool sameWritten(double stored, double reread) {
    if (std::isnan(stored)) return std::isnan(reread);
    if (std::isinf(stored)) return reread == stored;
    return std::abs(reread - stored) <= 5e-7 + 1e-15 * std::abs(stored);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto m = std::make_unique<core::Measurement>();
    static const auto again = std::make_unique<core::Measurement>();
    const std::string expanded = expand(fuzz::text(data, size));
    const std::string_view contents = expanded;

    const core::ParsedMeasurement parsed = core::parseMeasurement(contents, *m);
    FUZZ_CHECK(parsed.rows >= 0 && parsed.rows <= core::DATASIZE);
    FUZZ_CHECK(!parsed.R || (*parsed.R > 0 && std::isfinite(*parsed.R)));
    FUZZ_CHECK((parsed.stop == core::ParsedMeasurement::Stop::BadLine) == (parsed.badLine > 2));
    std::optional<bool> nonFiniteAllowed; // looked up at the first non-finite value
    for (int i = 1; i <= parsed.rows; ++i)
        for (double value : {m->DATA_LIST[i].MTIME, m->DATA_LIST[i].T, m->DATA_LIST[i].T_OUT, m->DATA_LIST[i].TC,
                             m->DATA_LIST[i].UOUT}) {
            if (std::isfinite(value)) continue;
            // The expansion only repeats text of the input, so the short input tells.
            if (!nonFiniteAllowed) nonFiniteAllowed = mentionsNonFinite(fuzz::text(data, size));
            FUZZ_CHECK(*nonFiniteAllowed);
        }

    // The round trip covers the first rows only: every row goes through the same code,
    // and huge inputs would otherwise slow the fuzzing down tenfold.
    m->DATANUM = std::min(parsed.rows, ROUND_TRIP_ROWS);
    const std::string written = core::formatMeasurement(parsed.R.value_or(core::DEFAULT_R), *m);
    const core::ParsedMeasurement reread = core::parseMeasurement(written, *again);
    FUZZ_CHECK(reread.rows == m->DATANUM && reread.stop == core::ParsedMeasurement::Stop::EndOfFile);
    for (int i = 1; i <= m->DATANUM; ++i) {
        const core::DATA_T &s = m->DATA_LIST[i], &r = again->DATA_LIST[i];
        for (auto field : {&core::DATA_T::MTIME, &core::DATA_T::T, &core::DATA_T::T_OUT, &core::DATA_T::TC,
                           &core::DATA_T::UOUT})
            FUZZ_CHECK(sameWritten(s.*field, r.*field));
    }
    return 0;
}
