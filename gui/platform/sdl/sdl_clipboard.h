#pragma once
#include <string>
#include "gui/core/clipboard.h"

namespace vostrel {

/// The desktop's clipboard through SDL (which needs its video subsystem up).
class TSdlClipboard : public IClipboard {
public:
    std::string Text() const override;
    void SetText(const std::string& utf8) override;
};

}  // namespace vostrel
