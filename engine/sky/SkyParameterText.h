#pragma once
// Reads sky parameters from an authored text asset. The format, one setting per line:
//
//   # comment lines start with '#'; a '#' after a value starts a comment too
//   hour = 7.5
//   dayLengthMinutes = 24
//   weather = storm          (custom, clear, storm, dust or fog; any letter case)
//   running = false          (true or false)
//
// Keys are the field names of SkyParameters. Blank lines are ignored. An unknown key, a line
// without '=', or a value that does not parse or lies outside its range is reported and leaves
// that field as it was; the other lines still apply. A sunrise not before the sunset is reported
// and both keep their earlier values. Every problem is also written to the log as a warning.
#include <string>
#include <string_view>
#include <vector>

#include "engine/sky/SkyParameters.h"

namespace fp {

struct SkyLoadIssue {
    int line;  // 1-based
    std::string message;
};

struct SkyLoadResult {
    std::vector<SkyLoadIssue> errors;
    std::vector<std::string> keysSet;  // the keys whose values were taken, in text order
    bool ok() const { return errors.empty(); }
};

class SkyParameterText {
public:
    // Updates `parameters` in place from `text`.
    static SkyLoadResult Parse(std::string_view text, SkyParameters& parameters);
};

}  // namespace fp
