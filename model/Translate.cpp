#include "Translate.h"
#include <vector>

namespace tesselo {

namespace {

TTranslator translator_ = nullptr;

} // namespace

void SetTranslator(TTranslator translator) {
    translator_ = translator;
}

std::string Tr(const char* context, const char* text) {
    return translator_ ? translator_(context, text) : std::string(text);
}

std::string Fill(const std::string& text, std::initializer_list<std::string> args) {
    const std::vector<std::string> values(args);
    std::string s;
    s.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const std::size_t k = std::size_t(text[i + 1] - '1');
            if (k < values.size()) {
                s += values[k];
                ++i;
                continue;
            }
        }
        s += text[i];
    }
    return s;
}

} // namespace tesselo
