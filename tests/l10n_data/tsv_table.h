#pragma once

// The tables of quoted texts the catalogue's data tests read: tab-separated
// fields, a header line, and inside a field the escapes of a line break (\n),
// a tab (\t) and a backslash (two of them).

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace korvella::tsv_table {

// A field with its escapes resolved.
inline std::string unescape(const std::string &field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\' || i + 1 == field.size()) {
            out += field[i];
            continue;
        }
        const char next = field[++i];
        out += next == 'n' ? '\n' : next == 't' ? '\t' : next;
    }
    return out;
}

inline std::vector<std::string> split(const std::string &line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

struct Line {
    int number;  // in the file, the header being line 1
    std::vector<std::string> fields;
};

// The lines of the table at `path` below its header, which must read
// `header`; a line without exactly as many fields as the header fails the
// test and is left out.
inline std::vector<Line> read(const std::string &path, const std::string &header) {
    const std::string name = path.substr(path.find_last_of('/') + 1);
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << name;
    std::vector<Line> lines;
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, header);
    const std::size_t width = split(header).size();
    for (int number = 2; std::getline(in, line); ++number) {
        auto fields = split(line);
        if (fields.size() != width) {
            ADD_FAILURE() << name << " line " << number << " has " << fields.size() << " fields, not " << width
                          << ": " << line;
            continue;
        }
        lines.push_back({number, std::move(fields)});
    }
    return lines;
}

}  // namespace korvella::tsv_table
