#include "MVCFrame/ZahlText.h"

#include "Lib/StrLib.h"

#include <charconv>

bool ZahlTextGueltig(std::string_view text)
{
    text = TrimBlanks(text);
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    // "1.000,-" and "1.000,--" are whole amounts as they are written by hand.
    for (const std::string_view strich : {",--", ",-"}) {
        if (text.size() > strich.size() && text.ends_with(strich)) {
            text.remove_suffix(strich.size() - 1);
            break;
        }
    }
    int ziffern = 0;
    int kommas = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            ++ziffern;
        else if (c == ',')
            ++kommas;
        else if (c != '.')
            return false;
    }
    // No amount has that many digits; such a text is garbage, not a number.
    return kommas <= 1 && ziffern <= 18 && (ziffern > 0 || text.empty());
}

bool GanzzahlLesen(std::string_view text, std::int32_t& result)
{
    text = TrimBlanks(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return false;
    result = value;
    return true;
}
