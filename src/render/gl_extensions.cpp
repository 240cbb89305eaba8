/*
 * Finds a name in a space-separated list by checking both ends of every substring match.
 */
#include "render/gl_extensions.h"

#include <cstring>

bool ExtensionListHas(const char* list, const char* name) {
    if (list == nullptr || name == nullptr || *name == '\0') return false;
    const size_t length = std::strlen(name);
    for (const char* at = std::strstr(list, name); at != nullptr; at = std::strstr(at + 1, name)) {
        // The test for the list's start comes first, so at[-1] is not read before the string.
        const bool startsEntry = at == list || at[-1] == ' ';
        const bool endsEntry = at[length] == ' ' || at[length] == '\0';
        if (startsEntry && endsEntry) return true;
    }
    return false;
}
