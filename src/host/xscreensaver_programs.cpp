#include "host/xscreensaver_programs.h"

#include <vector>

const char kOrvaneProgramEntry[] = "  GL: \t\t\t\torvane -root\t\t\t\t\t    \\n";

namespace {

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

bool Continues(const std::string& line) { return !line.empty() && line.back() == '\\'; }

// Index of the line that starts the programs resource ("programs:" in a
// settings file, "*programs:" in app-defaults), or -1.
int FindProgramsLine(const std::vector<std::string>& lines, bool appDefaults) {
    const std::string name = appDefaults ? "*programs:" : "programs:";
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].compare(0, name.size(), name) == 0) return static_cast<int>(i);
        // A continued line belongs to the resource above it.
        while (Continues(lines[i]) && i + 1 < lines.size()) ++i;
    }
    return -1;
}

// Whether one entry of the list ("-", "GL:", then the command) starts orvane.
bool EntryRunsOrvane(const std::string& entry) {
    size_t pos = entry.find_first_not_of(" \t");
    if (pos != std::string::npos && entry[pos] == '-') pos = entry.find_first_not_of(" \t", pos + 1);
    if (pos == std::string::npos) return false;
    const size_t word = entry.find_first_of(" \t", pos);
    std::string first = entry.substr(pos, word == std::string::npos ? std::string::npos : word - pos);
    if (!first.empty() && first.back() == ':') {  // a visual name
        pos = entry.find_first_not_of(" \t", word);
        if (pos == std::string::npos) return false;
        const size_t end = entry.find_first_of(" \t", pos);
        first = entry.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    }
    const size_t slash = first.rfind('/');
    return (slash == std::string::npos ? first : first.substr(slash + 1)) == "orvane";
}

std::string JoinLines(const std::vector<std::string>& lines, bool finalNewline) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        text += lines[i];
        if (i + 1 < lines.size() || finalNewline) text += '\n';
    }
    return text;
}

}  // namespace

ProgramListEdit AddOrvaneToPrograms(const std::string& text, std::string& edited) {
    std::vector<std::string> lines = SplitLines(text);
    const bool finalNewline = text.empty() || text.back() == '\n';
    const int first = FindProgramsLine(lines, false);
    if (first < 0) {
        if (!lines.empty() && !lines.back().empty()) lines.push_back(std::string());
        lines.push_back("programs:\t\\");
        lines.push_back(std::string(kOrvaneProgramEntry));
        edited = JoinLines(lines, true);
        return ProgramListEdit::NoList;
    }
    // The resource's value: the rest of its first line and every continued line,
    // entries separated by "\n".
    std::string value = lines[first].substr(lines[first].find(':') + 1);
    int last = first;
    while (Continues(lines[last]) && last + 1 < static_cast<int>(lines.size())) {
        ++last;
        value += "\n" + lines[last];
    }
    size_t start = 0;
    while (start <= value.size()) {
        size_t end = value.find("\\n", start);
        if (end == std::string::npos) end = value.size();
        std::string entry = value.substr(start, end - start);
        for (char& c : entry) {
            if (c == '\\' || c == '\n') c = ' ';
        }
        if (EntryRunsOrvane(entry)) return ProgramListEdit::AlreadyListed;
        start = end + 2;
    }

    // The entry goes first, on a line of its own that continues into the rest
    // of the list. When the value starts on the resource's own line, that line
    // is split so the value follows ours.
    const size_t colon = lines[first].find(':');
    const std::string rest = lines[first].substr(colon + 1);
    const bool restIsOnlyContinuation = rest.find_first_not_of(" \t") == rest.size() - 1 && Continues(rest);
    if (restIsOnlyContinuation) {
        lines.insert(lines.begin() + first + 1, std::string(kOrvaneProgramEntry) + "\\");
    } else {
        const bool more = rest.find_first_not_of(" \t") != std::string::npos;
        lines[first] = lines[first].substr(0, colon + 1) + "\t\\";
        lines.insert(lines.begin() + first + 1, std::string(kOrvaneProgramEntry) + (more ? "\\" : ""));
        if (more) lines.insert(lines.begin() + first + 2, rest);
    }
    edited = JoinLines(lines, finalNewline);
    return ProgramListEdit::Added;
}

std::string ProgramsResourceOf(const std::string& appDefaults) {
    const std::vector<std::string> lines = SplitLines(appDefaults);
    const int first = FindProgramsLine(lines, true);
    if (first < 0) return std::string();
    std::string resource = lines[first].substr(1) + "\n";
    for (int i = first; Continues(lines[i]) && i + 1 < static_cast<int>(lines.size()); ++i) {
        resource += lines[i + 1] + "\n";
    }
    return resource;
}
