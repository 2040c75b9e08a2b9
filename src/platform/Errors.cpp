/*
 * Turns an error number into fixed English text through one stateless switch, so it can be called
 * at any time and with any int.
 */
#include "platform/Errors.h"

namespace garmentia {

// The switch is on a plain int, so compilers don't warn when a new ErrorNumber has no case here;
// its report would fall to the default.
std::string ErrorReport(int errorNumber) {
    switch (errorNumber) {
    case NoError:
        return "No error";
    case IllegalFunctionCall:
        return "Illegal function call";
    case Overflow:
        return "Overflow";
    case OutOfMemory:
        return "Out of memory";
    case SubscriptOutOfRange:
        return "Subscript out of range";
    case TypeMismatch:
        return "Type mismatch";
    case BadFileNumber:
        return "Bad file name or number";
    case FileNotFound:
        return "File not found";
    case BadFileMode:
        return "Bad file mode";
    case FileAlreadyOpen:
        return "File already open";
    case DeviceIoError:
        return "Device I/O error";
    case FileAlreadyExists:
        return "File already exists";
    case DiskFull:
        return "Disk full";
    case InputPastEnd:
        return "Input past end of file";
    // Number 64, which the file layer gives for an empty name; 52 above has the longer text.
    case BadFileName:
        return "Bad file name";
    case PermissionDenied:
        return "Permission denied";
    case PathFileAccessError:
        return "Path/File access error";
    case PathNotFound:
        return "Path not found";
    // Keeps the number in the text: 99 gives "Unprintable error 99".
    default:
        return "Unprintable error " + std::to_string(errorNumber);
    }
}

} // namespace garmentia
