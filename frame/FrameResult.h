// The frame's own result codes and the kinds of error report it shows.
#pragma once

#include "platform/render/RenderTypes.h"

namespace tamrix {

enum : Result {
    FRAMEERR_NO_DIRECT3D = static_cast<Result>(0x82000001),
    FRAMEERR_NO_COMPATIBLE_DEVICES = static_cast<Result>(0x82000003),
    FRAMEERR_NO_WINDOWABLE_DEVICES = static_cast<Result>(0x82000004),
    FRAMEERR_NO_HARDWARE_DEVICE = static_cast<Result>(0x82000005),
    FRAMEERR_HAL_NOT_COMPATIBLE = static_cast<Result>(0x82000006),
    FRAMEERR_NO_WINDOWED_HAL = static_cast<Result>(0x82000007),
    FRAMEERR_NO_DESKTOP_HAL = static_cast<Result>(0x82000008),
    FRAMEERR_NO_HAL_THIS_MODE = static_cast<Result>(0x82000009),
    FRAMEERR_NONZERO_REFCOUNT = static_cast<Result>(0x8200000A),
    FRAMEERR_MEDIA_NOT_FOUND = static_cast<Result>(0x8200000B),
    FRAMEERR_RESET_FAILED = static_cast<Result>(0x8200000C),
    FRAMEERR_NULL_REF_DEVICE = static_cast<Result>(0x8200000D),
    // A required file was not found.
    ERR_FILENOTFOUND = static_cast<Result>(0x80070002),
};

enum ReportKind {
    REPORT_WARNING = 0,
    REPORT_FATAL = 1,
    REPORT_SWITCHED_TO_REFERENCE = 2,
};

}  // namespace tamrix
