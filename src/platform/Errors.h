#pragma once
// Error numbers that platform operations report. The game only tells 0 from not 0;
// the numbers follow the long-standing numbering of BASIC run-time errors so that a
// player's report reads familiarly.
#include <string>

namespace garmentia {

enum ErrorNumber : int {
    NoError = 0,
    IllegalFunctionCall = 5,
    Overflow = 6,
    OutOfMemory = 7,
    SubscriptOutOfRange = 9,
    TypeMismatch = 13,
    BadFileNumber = 52,
    FileNotFound = 53,
    BadFileMode = 54,
    FileAlreadyOpen = 55,
    DeviceIoError = 57,
    FileAlreadyExists = 58,
    DiskFull = 61,
    InputPastEnd = 62,
    BadFileName = 64,
    PermissionDenied = 70,
    PathFileAccessError = 75,
    PathNotFound = 76,
};

// The one-line report the platform gives for an error number ("File not found").
std::string ErrorReport(int errorNumber);

} // namespace garmentia
