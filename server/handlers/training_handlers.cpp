#include "server/handlers/request_context.h"
#include "server/handlers/routes.h"
#include "server/http/http_error.h"
#include "server/storage/training_store.h"

namespace kovalt::server {

namespace {

// Stores the rows (each once, however often it is sent) and answers the summary of the account's
// whole log for the ball type, with what was just stored in it.
Reply recordTraining(ServiceContext& context, const Request& request) {
    request.form.allowOnly({"userId", "banana", "ballType", "log", "rows"});
    int ballType = ballTypeField(request.form, "ballType");
    const std::string& logId = request.form.text("log");
    if (!training::validLogId(logId)) throw HttpError(400, "log is 8 to 64 letters and digits");
    const std::int64_t nowMs = context.clock.nowMs();
    std::string reason;
    auto rows = training::parseRows(request.form.text("rows"), nowMs / 1000, reason);
    if (!rows) throw HttpError(400, "rows: " + reason);
    std::int64_t id = authenticate(context.database, request.form);
    if (!rows->empty())
        context.database.transact([&](Transaction& tx) { training_store::add(tx, id, logId, *rows, nowMs); });
    std::string body;
    context.database.read([&](Transaction& tx) {
        body = training::summaryJson(ballType, nowMs / 1000 / training::DAY_SECONDS,
                                     training_store::countedPitches(tx, id, ballType),
                                     training_store::confusion(tx, id, ballType));
    });
    return Reply::json(std::move(body));
}

}  // namespace

void addTrainingRoutes(Router& router, ServiceContext& context) {
    router.add("/Training/Record", withContext(context, recordTraining));
}

}  // namespace kovalt::server
