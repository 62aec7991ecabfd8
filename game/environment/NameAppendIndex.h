#pragma once
// Numbers copies of a template by name at start ("Log" becomes "Log 3"), then removes itself.
// Every sibling whose name contains this one's counts, itself included.
#include "engine/core/Component.h"

namespace fp {

class NameAppendIndex : public Component {
protected:
    void OnStart() override;
};

}  // namespace fp
