#include "Tesselo.h"

namespace tesselo {

TTesselo::TTesselo(TPrompts& prompts)
    : Store(List, prompts), Form1(Store, List, prompts), Form2(Store, prompts) {
    Form1.Attach(&Form2, &Form3);
}

} // namespace tesselo
