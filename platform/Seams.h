#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tesselo {

// A modal message box with an OK button: returns when the person has closed it.
class TMessageBox {
  public:
    virtual ~TMessageBox() = default;
    virtual void ShowMessage(std::string_view text) = 0;
};

// A message box for drivers without a person: it only remembers what it was asked to show.
class TRecordedMessages : public TMessageBox {
  public:
    std::vector<std::string> Shown;
    void ShowMessage(std::string_view text) override { Shown.emplace_back(text); }
};

} // namespace tesselo
