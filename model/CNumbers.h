#pragma once
// The C library reads and writes numbers in the locale's form: "1,5" under de_DE, hu_HU and
// tr_TR, whose programs (the window: Qt sets the locale from the desktop) would make GLPK refuse
// "1.5" in an LP file and write "1,5" in one. Files hold numbers in the C form, always.
#include <clocale>
#include <locale.h>

namespace tesselo {

// While it lives, this thread reads and writes numbers in the C form (uselocale: the rest of the
// process, and the other categories of this thread's locale, stay as they are). Put around every
// call that hands numbers to or from the C library for a file: GLPK's reading and writing, and
// any printf or strtod that mirrors them.
class TCNumbers {
  public:
    TCNumbers() {
        const locale_t base = ::duplocale(::uselocale(locale_t(0)));
        if (base == locale_t(0)) return;
        c_ = ::newlocale(LC_NUMERIC_MASK, "C", base);
        if (c_ == locale_t(0)) {
            ::freelocale(base);
            return;
        }
        before_ = ::uselocale(c_);
    }
    ~TCNumbers() {
        if (c_ == locale_t(0)) return;
        ::uselocale(before_);
        ::freelocale(c_);
    }
    TCNumbers(const TCNumbers&) = delete;
    TCNumbers& operator=(const TCNumbers&) = delete;

  private:
    locale_t c_ = locale_t(0), before_ = locale_t(0);
};

} // namespace tesselo
