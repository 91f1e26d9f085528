/*
 * Splits a line in one pass from left to right: blanks are skipped, then a word is read up to its
 * closing quote or up to the next blank. A blank line gives an empty list, not an error.
 */
#include "platform/automation/command_words.h"

namespace kovalt {

std::optional<std::vector<std::string>> SplitCommandWords(std::string_view line, std::string& error) {
    if (line.size() > MAX_COMMAND_LINE) {
        error = "command line too long";
        return std::nullopt;
    }
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        std::string word;
        // A quote counts only at the start of a word, and "" gives an empty word.
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // A backslash before any other character stays as it is, so "C:\dir" keeps its
                // own.
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) c = line[i++];
                word.push_back(c);
            }
            if (!closed) {
                error = "unclosed quote";
                return std::nullopt;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') word.push_back(line[i++]);
        }
        words.push_back(std::move(word));
    }
    return words;
}

}  // namespace kovalt
