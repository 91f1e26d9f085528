#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

// What kovalt-server stored, read from its SQLite database once it has
// stopped: every row of a query, each column as text (NULL as empty).
namespace kovalt::e2e {

inline std::vector<std::vector<std::string>> StoredRows(const std::filesystem::path& database, const char* sql) {
    std::vector<std::vector<std::string>> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << database << ": " << sqlite3_errmsg(db);
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* row = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &row, nullptr) != SQLITE_OK) ADD_FAILURE() << sqlite3_errmsg(db);
    while (row && sqlite3_step(row) == SQLITE_ROW) {
        auto& columns = rows.emplace_back();
        for (int i = 0; i < sqlite3_column_count(row); ++i) {
            const unsigned char* text = sqlite3_column_text(row, i);
            columns.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
    }
    sqlite3_finalize(row);
    sqlite3_close(db);
    return rows;
}

}  // namespace kovalt::e2e
