/*
 * Runs units of work on PostgreSQL as transactions, and repeats those that lose a serialization
 * race or their connection. Each try leases a pooled connection, notes the BEGIN and hands the
 * work a transaction that passes its statements to that connection. The connection prepares each
 * distinct statement once, sends the noted BEGIN along with the first one and turns failed results
 * into exceptions. From the exception, the connection's health and whether COMMIT was reached, the
 * retry loop decides to run again, pass the error on or report the database lost.
 */
#include "server/storage/postgres_database.h"

#include "server/storage/connection_pool.h"

#include <libpq-fe.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <utility>

#include <map>

namespace kovalt::server {

namespace {

// Turns each ? into the numbered form PostgreSQL expects: "a = ? AND b = ?" becomes "a = $1 AND b
// = $2". Quotes are not looked at, so a ? inside a literal is numbered too.
std::string numberedPlaceholders(std::string_view sql) {
    std::string out;
    out.reserve(sql.size() + 16);
    int next = 1;
    for (char c : sql) {
        if (c == '?') {
            out += '$';
            out += std::to_string(next++);
        } else {
            out += c;
        }
    }
    return out;
}

// Frees its result exactly once: a move leaves null behind, and PQclear ignores null.
class PgResult {
public:
    explicit PgResult(PGresult* result) : result_(result) {}
    PgResult(PgResult&& other) noexcept : result_(std::exchange(other.result_, nullptr)) {}
    PgResult(const PgResult&) = delete;
    PgResult& operator=(const PgResult&) = delete;
    ~PgResult() { PQclear(result_); }
    PGresult* get() const { return result_; }

private:
    PGresult* result_;
};

class PostgresConnection {
public:
    explicit PostgresConnection(const std::string& url) : conn_(PQconnectdb(url.c_str())) {
        if (!conn_ || PQstatus(conn_) != CONNECTION_OK) {
            // A constructor that throws gets no destructor call, so the handle is closed here; the
            // message is copied first because PQfinish frees it.
            std::string message = conn_ ? PQerrorMessage(conn_) : "out of memory";
            PQfinish(conn_);
            // The URL may hold a password; it is not repeated here.
            throw DatabaseUnavailable("cannot connect to PostgreSQL: " + message);
        }
        PgResult quiet(PQexec(conn_, "SET client_min_messages TO warning"));
    }
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;
    ~PostgresConnection() { PQfinish(conn_); }

    bool healthy() const { return PQstatus(conn_) == CONNECTION_OK; }

    void run(const char* sql) {
        PgResult result(PQexec(conn_, sql));
        check(result.get(), sql);
    }

    // BEGIN goes out with the transaction's first statement, in one round trip; a transaction that
    // runs no statement never begins, and its end sends nothing.
    void begin(const char* sql) { pendingBegin_ = sql; }
    void end(const char* sql) {
        if (pendingBegin_) {
            pendingBegin_ = nullptr;
            return;
        }
        run(sql);
    }

    SqlRows execute(std::string_view sql, const SqlParams& params, std::int64_t* changed) {
        // Preparing comes before the pending BEGIN is sent: if it fails on the first statement,
        // end finds BEGIN still pending and has nothing to roll back.
        const std::string& name = prepare(sql);
        // Sized once, because values points into these strings and growing the vector could move
        // them. An entry left null in values is bound as SQL NULL.
        std::vector<std::string> texts(params.size());
        std::vector<const char*> values(params.size(), nullptr);
        for (std::size_t i = 0; i < params.size(); ++i) {
            if (const auto* number = std::get_if<std::int64_t>(&params[i])) {
                texts[i] = std::to_string(*number);
                values[i] = texts[i].c_str();
            } else if (const auto* text = std::get_if<std::string>(&params[i])) {
                values[i] = text->c_str();
            }
        }
        PgResult result = pendingBegin_ ? beginAndExecute(name, values)
                                        : PgResult(PQexecPrepared(conn_, name.c_str(), static_cast<int>(values.size()),
                                                                  values.data(), nullptr, nullptr, 0));
        check(result.get(), "statement");
        SqlRows rows;
        int count = PQntuples(result.get());
        int columns = PQnfields(result.get());
        rows.reserve(static_cast<std::size_t>(count));
        for (int r = 0; r < count; ++r) {
            std::vector<SqlValue> cells;
            cells.reserve(static_cast<std::size_t>(columns));
            for (int c = 0; c < columns; ++c) {
                if (PQgetisnull(result.get(), r, c))
                    cells.emplace_back(std::monostate{});
                else
                    cells.emplace_back(std::string(PQgetvalue(result.get(), r, c),
                                                   static_cast<std::size_t>(PQgetlength(result.get(), r, c))));
            }
            rows.emplace_back(std::move(cells));
        }
        if (changed) {
            // PQcmdTuples gives the count as text, "3" for an UPDATE of three rows, and an empty
            // string for commands that have no count.
            const char* tuples = PQcmdTuples(result.get());
            *changed = (tuples && *tuples) ? std::stoll(tuples) : 0;
        }
        return rows;
    }

private:
    // The pending BEGIN and a prepared statement in one pipeline: BEGIN's result, then the statement's,
    // then the sync. A failed BEGIN is thrown; the statement's result is left to the caller.
    PgResult beginAndExecute(const std::string& name, const std::vector<const char*>& values) {
        const char* begin = pendingBegin_;
        // Cleared before sending: from here on the server may have begun, so end must send a real
        // COMMIT or ROLLBACK.
        pendingBegin_ = nullptr;
        if (PQenterPipelineMode(conn_) != 1) throw StorageError("cannot enter pipeline mode");
        bool sent = PQsendQueryParams(conn_, begin, 0, nullptr, nullptr, nullptr, nullptr, 0) == 1 &&
                    PQsendQueryPrepared(conn_, name.c_str(), static_cast<int>(values.size()), values.data(), nullptr,
                                        nullptr, 0) == 1 &&
                    PQpipelineSync(conn_) == 1;
        if (!sent) {
            std::string message = PQerrorMessage(conn_);
            finishPipeline();
            throw StorageError("cannot send to PostgreSQL: " + message);
        }
        PgResult began(PQgetResult(conn_));
        if (began.get()) PQclear(PQgetResult(conn_));  // each query's results end with a null
        PgResult result(PQgetResult(conn_));
        if (result.get()) PQclear(PQgetResult(conn_));
        finishPipeline();
        // Checked only once the pipeline is drained, so that the connection can take a ROLLBACK
        // next. After a failed BEGIN the server skips the statement, so BEGIN's own error is the
        // one worth reporting.
        check(began.get(), begin);
        return result;
    }

    // Reads what is left up to the pipeline's sync, and leaves pipeline mode. Two nulls in a row mean
    // nothing more is coming (a lost connection).
    void finishPipeline() {
        for (int nulls = 0; nulls < 2;) {
            PGresult* left = PQgetResult(conn_);
            if (!left) {
                // A single null may just be the end of one query's results, with the sync still to
                // come.
                ++nulls;
                continue;
            }
            nulls = 0;
            bool sync = PQresultStatus(left) == PGRES_PIPELINE_SYNC;
            PQclear(left);
            if (sync) break;
        }
        PQexitPipelineMode(conn_);
    }

    const std::string& prepare(std::string_view sql) {
        auto found = prepared_.find(sql);
        if (found != prepared_.end()) return found->second;
        std::string name =
            std::to_string(prepared_.size() + 1);  // "k" + number, put so that GCC 12 does not warn falsely
        name.insert(name.begin(), 'k');
        PgResult result(PQprepare(conn_, name.c_str(), numberedPlaceholders(sql).c_str(), 0, nullptr));
        check(result.get(), "prepare");
        // Stored only after success, under the text with its ? marks. Nothing is removed from the
        // map, so size + 1 gives a fresh name each time: k1, k2. Map nodes do not move, so the
        // returned reference survives later inserts.
        return prepared_.emplace(std::string(sql), std::move(name)).first->second;
    }

    void check(PGresult* result, const char* what) {
        // With no result at all there is no status or SQLSTATE to read: it counts as fatal, and
        // the message comes from the connection.
        ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return;
        const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
        std::string code = state ? state : "";
        std::string message = result ? PQresultErrorMessage(result) : PQerrorMessage(conn_);
        // Serialization failures and deadlocks are lost races, not faults.
        if (code == "40001" || code == "40P01") throw TransactionConflict(message);
        throw StorageError(std::string(what) + " failed (" + code + "): " + message);
    }

    PGconn* conn_;
    // Not owned: the string must live until the first statement or end. The transaction loop is
    // given literals.
    const char* pendingBegin_ = nullptr;
    // Prepared statements belong to one server session, so each connection keeps its own map.
    std::map<std::string, std::string, std::less<>> prepared_;
};

// Lends the connection to the work for one try. It neither begins nor ends the transaction; the
// retry loop does that through the lease.
class PostgresTransaction final : public Transaction {
public:
    explicit PostgresTransaction(PostgresConnection& connection) : connection_(connection) {}

    SqlRows query(std::string_view sql, const SqlParams& params) override {
        return connection_.execute(sql, params, nullptr);
    }
    std::int64_t execute(std::string_view sql, const SqlParams& params) override {
        std::int64_t changed = 0;
        connection_.execute(sql, params, &changed);
        return changed;
    }

private:
    PostgresConnection& connection_;
};

}  // namespace

struct PostgresDatabase::Impl {
    Impl(std::string url, std::size_t connections)
        : pool(connections, [url = std::move(url)] { return std::make_unique<PostgresConnection>(url); }) {}
    ConnectionPool<PostgresConnection> pool;
    std::atomic<std::uint64_t> retries{0};
};

PostgresDatabase::PostgresDatabase(std::string url, std::size_t connections)
    : impl_(std::make_unique<Impl>(std::move(url), connections)) {
    transact([](Transaction&) {});
}

PostgresDatabase::~PostgresDatabase() = default;

// The work may run several times, so whatever it changes outside the transaction must bear being
// repeated.
void PostgresDatabase::transact(const std::function<void(Transaction&)>& work) {
    run("BEGIN ISOLATION LEVEL SERIALIZABLE", work);
}

// All statements of one run see the same snapshot, and the server refuses writes to its tables.
void PostgresDatabase::read(const std::function<void(Transaction&)>& work) {
    run("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY", work);
}

void PostgresDatabase::run(const char* begin, const std::function<void(Transaction&)>& work) {
    constexpr int attempts = 50;
    int conflicts = 0;
    bool reconnected = false;
    // One debug line per request that had to be run again, however often.
    struct RetryNote {
        const int& conflicts;
        ~RetryNote() {
            if (conflicts > 0) spdlog::debug("transaction run {} more times after serialization conflicts", conflicts);
        }
    } note{conflicts};
    for (;;) {
        // Leased outside the try, so a failure to get a connection goes straight to the caller and
        // is not retried.
        auto lease = impl_->pool.acquire();
        bool committing = false;
        try {
            lease->begin(begin);
            PostgresTransaction tx(*lease);
            work(tx);
            committing = true;
            lease->end("COMMIT");
            return;
        } catch (const TransactionConflict&) {
            // A COMMIT that fails ends the transaction itself: there is nothing to roll back.
            if (!committing) try {
                    lease->end("ROLLBACK");
                } catch (const StorageError&) {
                    // A connection that could not roll back may still be inside the transaction,
                    // so it must not be used again.
                    lease.discard();
                }
            impl_->retries.fetch_add(1, std::memory_order_relaxed);
            // The 50th conflict is thrown to the caller, so conflicts cause at most 49 further
            // runs.
            if (++conflicts == attempts) throw;
        } catch (...) {
            // On a healthy connection the error came from the work, a statement or COMMIT: it
            // reaches the caller unchanged, even if the rollback fails too, and nothing is run
            // again.
            if (lease->healthy()) {
                if (!committing) try {
                        lease->end("ROLLBACK");
                    } catch (const StorageError&) {
                        lease.discard();
                    }
                throw;
            }
            // The connection is gone, and most likely every idle one with it.
            lease.discard();
            impl_->pool.discardIdle();
            // Lost before its COMMIT was sent, the transaction changed nothing: it runs once more on a
            // fresh connection. Lost during COMMIT, its outcome is unknown, and it is not repeated.
            if (!committing && !reconnected) {
                // Allowed once per call: a second loss ends in DatabaseUnavailable below.
                reconnected = true;
                continue;
            }
            throw DatabaseUnavailable("the connection to PostgreSQL was lost");
        }
    }
}

std::vector<StorageCounter> PostgresDatabase::counters() const {
    // The reader keeps a bare pointer to Impl, so it must not be called once the database is
    // destroyed.
    return {{"kovalt_transaction_retries_total", "Transactions run again after losing a serialization race.",
             [impl = impl_.get()] { return impl->retries.load(std::memory_order_relaxed); }}};
}

}  // namespace kovalt::server
