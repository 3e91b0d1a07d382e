#pragma once
#include <string_view>

namespace tesselo {

// A modal message box with an OK button: returns when the person has closed it.
class TMessageBox {
public:
    virtual ~TMessageBox() = default;
    virtual void ShowMessage(std::string_view text) = 0;
};

} // namespace tesselo
