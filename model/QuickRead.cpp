// The model's own reading of the common forms of free MPS and LP files, beside GLPK's.
//
// Measured on 10^6 random conditions (62 MB of MPS, 36 MB of LP): GLPK's reading took 3.4 s
// (MPS) and 2.0 s (LP) in 480 and 440 MB, most of it in its name lookup and its row objects;
// COIN-OR's CoinMpsIO read the MPS file alone in 0.86 s and 118 MB and CoinLpIO the LP file in
// 1.42 s and 385 MB, both handing doubles. The .tsc file of the same problem is read and solved
// in 0.08 s. Reading the file's decimals exactly in one pass, rows looked up where the file
// names them in order, reaches that pace; everything else in a file (and every file GLPK
// refuses, with its reasons) stays GLPK's.
#include "ProblemReadParts.h"
#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <vector>

namespace tesselo::detail {

namespace {

// A decimal of at most 15 significant digits, as GLPK's strtod keeps it exactly (DecimalOf of
// the double is the decimal itself), packed in 64 bits: the digits (below 10^15 < 2^50), the
// exponent (within ±4096) and the sign.
struct TPacked {
    std::uint64_t Bits = PackedZero;
    static constexpr std::uint64_t PackedZero = std::uint64_t(4096) << 1;
    static TPacked Of(const TDecimal& d) {
        return {(d.Digits << 14) | (std::uint64_t(d.Exponent + 4096) << 1) |
                (d.Negative ? 1u : 0u)};
    }
    TDecimal Decimal() const {
        TDecimal d;
        d.Digits = Bits >> 14;
        d.Exponent = std::int64_t((Bits >> 1) & 0x1FFF) - 4096;
        d.Negative = (Bits & 1) != 0;
        return d;
    }
};

// -d when negate says so; 0 stays without a sign, as DecimalOf gives it.
TDecimal SignedBy(TDecimal d, bool negate) {
    if (negate && d.Digits != 0) d.Negative = !d.Negative;
    return d;
}

// A problem read with its two variables on their axes: axis[k] becomes the file's column on
// axis k (a variable named x1 or x2 keeps that role, see AxesSwapped).
TProblemRead OnAxes(const std::string_view (&columns)[2], int (&axis)[2]) {
    axis[0] = 0;
    axis[1] = 1;
    if (AxesSwapped(columns[0], columns[1])) std::swap(axis[0], axis[1]);
    TProblemRead read;
    read.Problem.Name1 = std::string(columns[axis[0]]);
    read.Problem.Name2 = std::string(columns[axis[1]]);
    return read;
}

// A number as GLPK reads it ([+-] digits [. digits] [e [+-] digits], or [+-] . digits ...),
// read exactly, when GLPK's double of it is the same decimal and GLPK keeps it as it is: at
// most 15 significant digits, and a magnitude from 10^-11 (GLPK's MPS reader makes anything
// below 10^-12 a zero) to 10^300. Nothing for anything else.
std::optional<TDecimal> QuickNumber(std::string_view s) {
    // Whole numbers of up to 15 digits, by far the most common, at once.
    if (!s.empty() && s.size() <= 15) {
        std::uint64_t v = 0;
        std::size_t k = s[0] == '-' || s[0] == '+' ? 1 : 0;
        bool digits = k < s.size();
        for (std::size_t i = k; i < s.size() && digits; ++i) {
            const unsigned d = unsigned(s[i]) - '0';
            digits = d <= 9;
            v = v * 10 + d;
        }
        if (digits) {
            TDecimal d;
            if (v == 0) return d;
            while (v % 10 == 0)
                v /= 10, ++d.Exponent;
            d.Digits = v;
            d.Negative = s[0] == '-';
            return d;
        }
    }
    std::size_t k = 0;
    const bool negative = !s.empty() && s[0] == '-';
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) k = 1;
    TDecimal d;
    if (ReadDecimal(s, k, d) != TDecimalError::None || k != s.size()) return std::nullopt;
    if (d.Digits == 0) return TDecimal{}; // 0 and -0 alike, as DecimalOf gives them
    if (d.Digits >= 1000000000000000ull) return std::nullopt;
    std::int64_t length = 0;
    for (std::uint64_t v = d.Digits; v != 0; v /= 10)
        ++length;
    if (d.Exponent + length - 1 < -11 || d.Exponent + length > 300) return std::nullopt;
    d.Negative = negative;
    return d;
}

// The condition of a row whose numbers are all whole and fit in 32 bits directly (what
// ScaleToWhole keeps as it is), any other through WholeCondition.
std::optional<TCondition> RowCondition(const TDecimal& a1, const TDecimal& a2, std::uint8_t rel,
                                       const TDecimal& rhs) {
    std::int64_t whole[3];
    const TDecimal* parts[3] = {&a1, &a2, &rhs};
    bool simple = true;
    for (int i = 0; i < 3 && simple; ++i) {
        const TDecimal& d = *parts[i];
        // Below 10^15 and an exponent below 10: no overflow in the 64-bit product.
        if (d.Exponent < 0 || d.Exponent > 9) {
            simple = d.Digits == 0;
            whole[i] = 0;
            continue;
        }
        std::int64_t v = std::int64_t(d.Digits);
        for (std::int64_t e = 0; e < d.Exponent && v <= std::numeric_limits<std::int32_t>::max();
             ++e)
            v *= 10;
        if (v > std::numeric_limits<std::int32_t>::max() + std::int64_t(d.Negative)) simple = false;
        whole[i] = d.Negative ? -v : v;
    }
    if (!simple) return WholeCondition(a1, a2, rel, rhs);
    TCondition c;
    c.X1 = std::int32_t(whole[0]);
    c.X2 = std::int32_t(whole[1]);
    c.Rel = rel;
    c.Rhs = std::int32_t(whole[2]);
    return c;
}

std::uint64_t NameHash(std::string_view name) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ name.size();
    for (std::size_t k = 0; k < name.size(); k += 8) {
        std::uint64_t chunk = 0;
        std::memcpy(&chunk, name.data() + k, std::min<std::size_t>(8, name.size() - k));
        h = (h ^ chunk) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
    }
    return h;
}

// The words of the free MPS line at text[at], split at blanks, up to its '\n' (at end) or the
// text's end; false for a line with a character that GLPK reads otherwise (a control character
// or tab, a "$" comment, anything beyond ASCII) or with more than `most` words. One pass over the
// characters: the line's end is found on the way.
bool LineWords(std::string_view text, std::size_t at, std::string_view* words, int most, int& count,
               std::size_t& end) {
    const char* p = text.data();
    const std::size_t n = text.size();
    count = 0;
    for (std::size_t k = at;;) {
        while (k < n && p[k] == ' ')
            ++k;
        if (k == n || p[k] == '\n') {
            end = k;
            return true;
        }
        const std::size_t start = k;
        for (; k < n; ++k) {
            const auto c = static_cast<unsigned char>(p[k]);
            if (c == ' ' || c == '\n') break;
            if (c < 0x21 || c > 0x7E || c == '$') return false;
        }
        if (count == most || k - start > 255) return false;
        words[count++] = std::string_view(p + start, k - start);
    }
}

// Names are short: compared here rather than through a call to memcmp.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (a[k] != b[k]) return false;
    return true;
}

// Names found by a table of their hashes: each slot holds the upper half of a name's hash beside
// its number (plus 1), so that names are compared only where the halves agree. The table is
// built in batches whose slots are fetched from memory ahead: built one name after the other,
// 10^7 names took 0.94 s, nearly all of it waiting for memory; in batches of 16, 0.41 s.
class TNameTable {
  public:
    // Enters the names name(i) of i < count (empty ones left out); false when two are the same.
    template <typename TName> bool Build(std::size_t count, const TName& name) {
        std::size_t size = 16;
        while (size < count + count / 2)
            size *= 2;
        slots_.assign(size, 0);
        mask_ = size - 1;
        constexpr std::size_t Batch = 16;
        std::uint64_t hashes[Batch];
        for (std::size_t first = 0; first < count; first += Batch) {
            const std::size_t n = std::min(Batch, count - first);
            for (std::size_t k = 0; k < n; ++k) {
                hashes[k] = NameHash(name(first + k));
                __builtin_prefetch(&slots_[hashes[k] & mask_], 1);
            }
            for (std::size_t k = 0; k < n; ++k) {
                const std::string_view entered = name(first + k);
                if (entered.empty()) continue;
                const std::uint64_t tag = hashes[k] >> 32;
                for (std::size_t s = hashes[k] & mask_;; s = (s + 1) & mask_) {
                    if (slots_[s] == 0) {
                        slots_[s] = tag << 32 | std::uint64_t(first + k + 1);
                        break;
                    }
                    if (slots_[s] >> 32 == tag && SameName(name(Number(slots_[s])), entered))
                        return false;
                }
            }
        }
        return true;
    }
    // The number of the name, -1 for a name not in the table.
    template <typename TName>
    std::ptrdiff_t Find(std::string_view wanted, const TName& name) const {
        const std::uint64_t hash = NameHash(wanted);
        for (std::size_t s = hash & mask_;; s = (s + 1) & mask_) {
            if (slots_[s] == 0) return -1;
            if (slots_[s] >> 32 == hash >> 32 && SameName(name(Number(slots_[s])), wanted))
                return std::ptrdiff_t(Number(slots_[s]));
        }
    }

  private:
    std::vector<std::uint64_t> slots_;
    std::size_t mask_ = 0;
    static std::size_t Number(std::uint64_t slot) { return std::size_t(slot & 0xFFFFFFFFu) - 1; }
};

// The rows of an MPS file with their names (in the text), looked up by name: where the file
// names them in order (as writers do), the next row is tried first, and the table otherwise.
class TRowIndex {
  public:
    struct TRow {
        std::uint32_t NameAt = 0;
        std::uint8_t NameLength = 0;
        char Type = 'N';
        std::uint8_t Seen = 0; // 1, 2: a coefficient of the first, second column; 4: a value
    };
    explicit TRowIndex(std::string_view text) : text_(text) {}
    std::vector<TRow> Rows;

    std::string_view Name(const TRow& row) const {
        return text_.substr(row.NameAt, row.NameLength);
    }
    // Builds the table; false when two rows have the same name.
    bool Index() {
        return table_.Build(Rows.size(), [&](std::size_t i) { return Name(Rows[i]); });
    }
    // The row named name, the one after `next` first; -1 for none. Moves next past it.
    std::ptrdiff_t Find(std::string_view name, std::size_t& next) const {
        if (next < Rows.size() && SameName(Name(Rows[next]), name)) return std::ptrdiff_t(next++);
        const std::ptrdiff_t i = table_.Find(name, [&](std::size_t k) { return Name(Rows[k]); });
        if (i >= 0) next = std::size_t(i) + 1;
        return i;
    }

    // The table is no longer needed: its memory goes before the conditions are made.
    void Forget() { table_ = {}; }

  private:
    std::string_view text_;
    TNameTable table_;
};

} // namespace

std::optional<TProblemRead> QuickFreeMps(std::string_view text, const std::string& path,
                                         const TMpsSense& sense, const TTargetGiven& given) {
    if (text.size() >= std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    enum class TSection { Start, Name, Rows, Columns, Rhs, End } section = TSection::Start;
    TRowIndex index(text);
    std::vector<TPacked> values[3]; // the two columns' coefficients and the right-hand sides
    std::string_view columns[2];
    int columnCount = 0;
    std::string_view rhsName;
    std::size_t next = 0;
    std::string_view words[5];
    // One data line of the section, its words in words: false for anything the quick reading
    // does not take.
    auto DataLine = [&](int count) {
        switch (section) {
        case TSection::Rows: {
            if (count != 2 || words[0].size() != 1) return false;
            const char type = words[0][0];
            if (type != 'N' && type != 'L' && type != 'G' && type != 'E') return false;
            TRowIndex::TRow row;
            row.NameAt = std::uint32_t(words[1].data() - text.data());
            row.NameLength = std::uint8_t(words[1].size());
            row.Type = type;
            index.Rows.push_back(row);
            return true;
        }
        case TSection::Columns:
        case TSection::Rhs: {
            if (count != 3 && count != 5) return false;
            int slot = 2; // the right-hand side
            if (section == TSection::Columns) {
                // The columns come one after the other, each once: a third one is no problem
                // of two variables, and GLPK says so.
                if (columnCount == 0 || !SameName(words[0], columns[columnCount - 1])) {
                    if (columnCount == 2) return false;
                    columns[columnCount++] = words[0];
                    next = 0;
                }
                slot = columnCount - 1;
            } else {
                if (rhsName.empty()) rhsName = words[0];
                if (!SameName(words[0], rhsName)) return false; // one vector only
            }
            const std::uint8_t bit = std::uint8_t(1u << slot);
            for (int f = 1; f < count; f += 2) {
                if (SameName(words[f], "'MARKER'")) return false; // GLPK's integer markers
                const std::ptrdiff_t i = index.Find(words[f], next);
                if (i < 0) return false;
                TRowIndex::TRow& row = index.Rows[std::size_t(i)];
                if ((row.Seen & bit) != 0) return false; // given twice
                row.Seen |= bit;
                const std::optional<TDecimal> value = QuickNumber(words[f + 1]);
                if (!value) return false;
                values[slot][std::size_t(i)] = TPacked::Of(*value);
            }
            return true;
        }
        default:
            return false; // data before NAME's or ROWS' line
        }
        return false;
    };
    for (std::size_t at = 0; at < text.size() && section != TSection::End;) {
        if (text[at] == ' ') {
            // A data line, by far the most common: its words and its end in one pass.
            std::size_t end = 0;
            int count = 0;
            if (!LineWords(text, at, words, 5, count, end)) return std::nullopt;
            at = end + 1;
            if (!DataLine(count)) return std::nullopt;
            continue;
        }
        const void* found = std::memchr(text.data() + at, '\n', text.size() - at);
        const std::size_t end =
            found ? std::size_t(static_cast<const char*>(found) - text.data()) : text.size();
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (line.empty()) return std::nullopt; // a data line without fields
        if (line[0] == '*') {
            for (const char ch : line)
                if (const auto c = static_cast<unsigned char>(ch); c < 0x20 || c >= 0x7F)
                    return std::nullopt;
            continue;
        }
        if (line[0] != ' ') {
            // An indicator line: only the ones of the common form, alone on their line.
            auto next = section;
            if (section == TSection::Start && line.substr(0, 4) == "NAME" &&
                (line.size() == 4 || line[4] == ' ')) {
                int count = 0;
                std::size_t lineEnd = 0;
                if (!LineWords(text, std::size_t(line.data() - text.data()) + 4, words, 5, count,
                               lineEnd))
                    return std::nullopt;
                next = TSection::Name;
            } else if (section == TSection::Name && line == "ROWS") {
                next = TSection::Rows;
            } else if (section == TSection::Rows && line == "COLUMNS") {
                if (!index.Index()) return std::nullopt;
                for (auto& v : values)
                    v.assign(index.Rows.size(), TPacked{});
                next = TSection::Columns;
            } else if (section == TSection::Columns && line == "RHS") {
                next = TSection::Rhs;
            } else if ((section == TSection::Columns || section == TSection::Rhs) &&
                       line == "ENDATA") {
                next = TSection::End;
            } else {
                return std::nullopt;
            }
            section = next;
            continue;
        }
        return std::nullopt; // a line that starts with a blank is handled above
    }
    if (section != TSection::End || columnCount != 2) return std::nullopt;
    index.Forget();

    // The objective is the first N row; the other N rows bound nothing, and GLPK drops them.
    std::ptrdiff_t objective = -1;
    for (std::size_t i = 0; i < index.Rows.size() && objective < 0; ++i)
        if (index.Rows[i].Type == 'N') objective = std::ptrdiff_t(i);
    if (objective < 0) return std::nullopt;

    int column[2];
    TProblemRead read = OnAxes(columns, column);
    TProblem& problem = read.Problem;

    // The target as GLPK would hold it: the objective row's coefficients (negated under the
    // NegatedMark), minimised, and minus its RHS value as the constant.
    TFileTarget file;
    const std::size_t o = std::size_t(objective);
    for (int j = 0; j < 2; ++j) {
        file.Own[j] = SignedBy(values[column[j]][o].Decimal(), sense.Negated);
    }
    file.Constant = SignedBy(values[2][o].Decimal(), true);
    file.FileMinimizes = true;
    file.ObjectiveName = index.Name(index.Rows[o]);

    problem.Conds.reserve(index.Rows.size());
    read.RowNames.reserve(index.Rows.size());
    TConditionsRead conditions{read};
    for (std::size_t i = 0; i < index.Rows.size(); ++i) {
        const TRowIndex::TRow& row = index.Rows[i];
        if (row.Type == 'N') continue;
        const std::uint8_t rel = row.Type == 'G'   ? RelGreaterEqual
                                 : row.Type == 'L' ? RelLessEqual
                                                   : RelEqual;
        const std::optional<TCondition> c =
            RowCondition(values[column[0]][i].Decimal(), values[column[1]][i].Decimal(), rel,
                         values[2][i].Decimal());
        if (!c) return std::nullopt; // GLPK's reading says which row does not fit
        conditions.Add(*c, std::string(index.Name(row)));
    }
    for (auto& v : values) {
        v.clear();
        v.shrink_to_fit();
    }
    FinishProblem(conditions, file, path, TProblemFormat::FreeMps, sense, given);
    return read;
}

} // namespace tesselo::detail

namespace tesselo::detail {

namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
// The characters besides letters and digits that GLPK's LP reader allows in a name.
bool IsNameSign(char c) {
    static constexpr auto Table = [] {
        std::array<bool, 256> table{};
        for (const char* p = "!\"#$%&()/,.;?@_`'{}|~"; *p != '\0'; ++p)
            table[static_cast<unsigned char>(*p)] = true;
        return table;
    }();
    return Table[static_cast<unsigned char>(c)];
}

char Lowered(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// The tokens of an LP file as GLPK's LP reader finds them, for the forms the quick reading
// takes; Unknown for anything else (which GLPK then reads, or refuses with its reason).
class TLpTokens {
  public:
    enum class TKind {
        End, // of the text
        Minimize,
        Maximize,
        SubjectTo,
        General, // "general" or "integer" and their short forms
        EndWord, // "end"
        Name,
        Number,
        Plus,
        Minus,
        Colon,
        Le,
        Ge,
        Eq,
        Unknown
    };
    explicit TLpTokens(std::string_view text) : text_(text) { Next(); }

    TKind Kind = TKind::End;
    std::string_view Image; // of a name or a number

    // The character after the token and the blanks that follow it ('\n' at a line's end and at
    // the text's end), as GLPK looks at it.
    char After() const { return at_ < text_.size() ? text_[at_] : '\n'; }

    void Next() {
        Kind = Scan();
        while (at_ < text_.size() && text_[at_] == ' ')
            ++at_;
    }

  private:
    std::string_view text_;
    std::size_t at_ = 0;

    TKind Scan() {
        while (true) {
            while (at_ < text_.size() && text_[at_] == ' ')
                ++at_;
            if (at_ == text_.size()) return TKind::End;
            const char c = text_[at_];
            if (c == '\n') {
                ++at_;
                // A name that starts a line with a letter may be a keyword.
                if (at_ < text_.size() && IsLetter(text_[at_])) return Word(true);
                continue;
            }
            if (c == '\\') {
                // A comment, to the line's end; its characters are checked as GLPK reads them.
                for (; at_ < text_.size() && text_[at_] != '\n'; ++at_)
                    if (!Plain(text_[at_])) return TKind::Unknown;
                continue;
            }
            if (IsLetter(c) || (c != '.' && IsNameSign(c))) return Word(at_ == 0 && IsLetter(c));
            if (IsDigit(c) || c == '.') return NumberToken();
            ++at_;
            switch (c) {
            case '+':
                return TKind::Plus;
            case '-':
                return TKind::Minus;
            case ':':
                return TKind::Colon;
            case '<':
                if (at_ < text_.size() && text_[at_] == '=') ++at_;
                return TKind::Le;
            case '>':
                if (at_ < text_.size() && text_[at_] == '=') ++at_;
                return TKind::Ge;
            case '=':
                if (at_ < text_.size() && text_[at_] == '<') return ++at_, TKind::Le;
                if (at_ < text_.size() && text_[at_] == '>') return ++at_, TKind::Ge;
                return TKind::Eq;
            default:
                return TKind::Unknown;
            }
        }
    }

    // A character GLPK reads as itself: no control character, tab or carriage return (GLPK
    // reads those as blanks or refuses them), nothing beyond ASCII.
    static bool Plain(char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return c >= 0x20 && c < 0x7F;
    }

    TKind Word(bool keyword) {
        const std::size_t start = at_;
        while (at_ < text_.size() &&
               (IsLetter(text_[at_]) || IsDigit(text_[at_]) || IsNameSign(text_[at_])))
            ++at_;
        Image = text_.substr(start, at_ - start);
        if (Image.size() > 255) return TKind::Unknown;
        if (!keyword) return TKind::Name;
        // At a line's start GLPK takes any beginning of a keyword ("m", "maxi") for it: the
        // whole words are taken here, any other beginning is left to GLPK.
        static constexpr std::string_view Words[] = {
            "minimize", "minimum",  "min", "maximize", "maximum",  "max",     "subject",  "such",
            "st",       "s.t.",     "st.", "bounds",   "bound",    "general", "generals", "gen",
            "integer",  "integers", "int", "binary",   "binaries", "bin",     "end"};
        bool beginning = false;
        for (const std::string_view w : Words) {
            bool same = Image.size() <= w.size();
            for (std::size_t k = 0; same && k < Image.size(); ++k)
                same = Lowered(Image[k]) == w[k];
            beginning = beginning || same;
        }
        if (!beginning) return TKind::Name;
        std::string lower(Image);
        for (char& ch : lower)
            ch = Lowered(ch);
        if (lower == "minimize" || lower == "minimum" || lower == "min") return TKind::Minimize;
        if (lower == "maximize" || lower == "maximum" || lower == "max") return TKind::Maximize;
        if (lower == "st" || lower == "s.t." || lower == "st.") return TKind::SubjectTo;
        if (lower == "subject" && text_.substr(at_, 3).size() == 3 && text_[at_] == ' ' &&
            Lowered(text_[at_ + 1]) == 't' && Lowered(text_[at_ + 2]) == 'o' &&
            (at_ + 3 == text_.size() || !IsLetter(text_[at_ + 3]))) {
            at_ += 3;
            return TKind::SubjectTo;
        }
        if (lower == "general" || lower == "generals" || lower == "gen" || lower == "integer" ||
            lower == "integers" || lower == "int")
            return TKind::General;
        if (lower == "end") return TKind::EndWord;
        return TKind::Unknown; // bounds, binaries, "such that", and any other beginning
    }

    TKind NumberToken() {
        const std::size_t start = at_;
        while (at_ < text_.size() && IsDigit(text_[at_]))
            ++at_;
        if (at_ < text_.size() && text_[at_] == '.') {
            ++at_;
            if (at_ - start == 1 && (at_ == text_.size() || !IsDigit(text_[at_])))
                return TKind::Unknown; // a point alone: refused
            while (at_ < text_.size() && IsDigit(text_[at_]))
                ++at_;
        }
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
            if (at_ == text_.size() || !IsDigit(text_[at_])) return TKind::Unknown;
            while (at_ < text_.size() && IsDigit(text_[at_]))
                ++at_;
        }
        Image = text_.substr(start, at_ - start);
        return Image.size() > 255 ? TKind::Unknown : TKind::Number;
    }
};

using TKind = TLpTokens::TKind;

} // namespace

std::optional<TProblemRead> QuickLp(std::string_view text, const std::string& path,
                                    const TMpsSense& sense, const TTargetGiven& given) {
    if (text.size() >= std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    TLpTokens t(text);
    std::string_view columns[2];
    int columnCount = 0;
    bool integer[2] = {false, false};
    // The column of a name, a new one for a name not seen before; -1 for a third one.
    auto column = [&](std::string_view name) {
        for (int j = 0; j < columnCount; ++j)
            if (columns[j] == name) return j;
        if (columnCount == 2) return -1;
        columns[columnCount] = name;
        return columnCount++;
    };
    // A linear form: [sign] [number] name, joined by signs; each variable once. Its
    // coefficients go to form[column]; false for anything the quick reading does not take.
    auto linearForm = [&](TDecimal form[2]) {
        bool used[2] = {false, false};
        form[0] = form[1] = TDecimal{};
        do {
            bool negative = false;
            if (t.Kind == TKind::Plus || t.Kind == TKind::Minus) {
                negative = t.Kind == TKind::Minus;
                t.Next();
            }
            TDecimal coefficient;
            coefficient.Digits = 1;
            if (t.Kind == TKind::Number) {
                const std::optional<TDecimal> d = QuickNumber(t.Image);
                if (!d) return false;
                coefficient = *d;
                t.Next();
            }
            if (t.Kind != TKind::Name) return false;
            const int j = column(t.Image);
            if (j < 0 || used[j]) return false;
            used[j] = true;
            form[j] = SignedBy(coefficient, negative);
            t.Next();
        } while (t.Kind == TKind::Plus || t.Kind == TKind::Minus);
        return true;
    };
    auto label = [&]() -> std::string_view {
        if (t.Kind != TKind::Name || t.After() != ':') return {};
        const std::string_view name = t.Image;
        t.Next(); // the name
        t.Next(); // the colon
        return name;
    };

    if (t.Kind != TKind::Minimize && t.Kind != TKind::Maximize) return std::nullopt;
    TFileTarget file;
    file.FileMinimizes = t.Kind == TKind::Minimize;
    t.Next();
    std::string_view objective = label();
    TDecimal own[2];
    if (!linearForm(own)) return std::nullopt;
    if (t.Kind != TKind::SubjectTo) return std::nullopt;
    t.Next();

    struct TRow {
        TPacked A[2], Rhs;
        std::uint32_t NameAt = 0;
        std::uint8_t NameLength = 0; // 0: no label (GLPK makes up "r.<line>")
        std::uint8_t Rel = 0;
    };
    std::vector<TRow> rows;
    do {
        TRow row;
        const std::string_view name = label();
        // A label of the form GLPK makes up for rows without one could meet such a row's.
        if (name.size() > 2 && name.substr(0, 2) == "r." &&
            name.find_first_not_of("0123456789", 2) == std::string_view::npos)
            return std::nullopt;
        if (!name.empty()) row.NameAt = std::uint32_t(name.data() - text.data());
        row.NameLength = std::uint8_t(name.size());
        TDecimal form[2];
        if (!linearForm(form)) return std::nullopt;
        row.A[0] = TPacked::Of(form[0]);
        row.A[1] = TPacked::Of(form[1]);
        if (t.Kind == TKind::Le)
            row.Rel = RelLessEqual;
        else if (t.Kind == TKind::Ge)
            row.Rel = RelGreaterEqual;
        else if (t.Kind == TKind::Eq)
            row.Rel = RelEqual;
        else
            return std::nullopt;
        t.Next();
        bool negative = false;
        if (t.Kind == TKind::Plus || t.Kind == TKind::Minus) {
            negative = t.Kind == TKind::Minus;
            t.Next();
        }
        if (t.Kind != TKind::Number) return std::nullopt;
        std::optional<TDecimal> rhs = QuickNumber(t.Image);
        if (!rhs) return std::nullopt;
        row.Rhs = TPacked::Of(SignedBy(*rhs, negative));
        if (t.After() != '\n') return std::nullopt; // the rest of the line must be empty
        t.Next();
        rows.push_back(row);
    } while (t.Kind == TKind::Plus || t.Kind == TKind::Minus || t.Kind == TKind::Number ||
             t.Kind == TKind::Name);
    while (t.Kind == TKind::General) {
        t.Next();
        for (; t.Kind == TKind::Name; t.Next()) {
            const int j = column(t.Image);
            if (j < 0) return std::nullopt;
            integer[j] = true;
        }
    }
    if (t.Kind == TKind::EndWord) t.Next();
    if (t.Kind != TKind::End || columnCount != 2) return std::nullopt;

    // Every label once: GLPK refuses a constraint defined twice.
    if (!TNameTable().Build(rows.size(), [&](std::size_t i) {
            return text.substr(rows[i].NameAt, rows[i].NameLength);
        }))
        return std::nullopt;

    int axis[2];
    TProblemRead read = OnAxes(columns, axis);
    TProblem& problem = read.Problem;
    problem.Conds.reserve(rows.size());
    read.RowNames.reserve(rows.size());
    TConditionsRead conditions{read};
    for (const TRow& row : rows) {
        const std::optional<TCondition> c = RowCondition(
            row.A[axis[0]].Decimal(), row.A[axis[1]].Decimal(), row.Rel, row.Rhs.Decimal());
        if (!c) return std::nullopt; // GLPK's reading says which row does not fit
        conditions.Add(*c, std::string(text.substr(row.NameAt, row.NameLength)));
    }
    rows.clear();
    rows.shrink_to_fit();

    for (int j = 0; j < 2; ++j) {
        file.Own[j] = SignedBy(own[axis[j]], sense.Negated);
        if (integer[axis[j]]) ++file.Marked, file.Alone = std::uint8_t(j + 1);
    }
    file.Constant = sense.LpConstant;
    file.ObjectiveName = objective.empty() ? std::string_view("obj") : objective;
    FinishProblem(conditions, file, path, TProblemFormat::Lp, sense, given);
    return read;
}

} // namespace tesselo::detail
