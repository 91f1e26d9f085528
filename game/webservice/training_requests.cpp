// The training log's request: rows up, the player's summary back.
#include <string>

#include "game/webservice/db_helper.h"
#include "game/webservice/request_support.h"

namespace kovalt {

using namespace request_support;

namespace {

// "seq,mode,ball,level,pitch,answer,target,swing,right,ms,at" a row, rows
// joined by ";"; the time is empty for a pitch taken without an answer.
std::string RowsText(const std::vector<TrainingRow>& rows) {
    std::string text;
    for (const TrainingRow& row : rows) {
        if (!text.empty()) text += ';';
        // Each of the nine numbers brings its own trailing comma, and the casts give the braced
        // list a single type. With seq 1, mode 0, ball 2, level 3, pitch 4, answer 5, target 6,
        // swing 7 and right set, the row starts "1,0,2,3,4,5,6,7,1,".
        for (long long field :
             {static_cast<long long>(row.seq), static_cast<long long>(row.mode), static_cast<long long>(row.ballType),
              static_cast<long long>(row.level), static_cast<long long>(row.pitch), static_cast<long long>(row.answer),
              static_cast<long long>(row.targetCell), static_cast<long long>(row.swingCell),
              static_cast<long long>(row.right ? 1 : 0)})
            text += std::to_string(field) + ',';
        // Without a time nothing goes between the two commas, so a row logged at 100 ends in
        // ",,100" and still has eleven fields.
        if (row.recognitionMs) text += std::to_string(*row.recognitionMs);
        text += ',' + std::to_string(row.loggedAt);
    }
    return text;
}

}  // namespace

// Parameters are taken by value so that they live in the coroutine while the exchange is awaited.
// Status 200 hands the body to successCallback; any other status goes to failedCallback.
Routine DBHelper::RecordTraining(WebForm validation, std::string logId, std::vector<TrainingRow> rows,
                                 BallType ballType, StringCallback successCallback, StatusCallback failedCallback) {
    validation.Add("ballType", std::to_string(static_cast<int>(ballType)));
    validation.Add("log", std::move(logId));
    validation.Add("rows", RowsText(rows));
    WebReply reply;
    co_await Exchange("/Training/Record", std::move(validation), reply);
    if (reply.Is(200))
        Run(successCallback, reply.body);
    else
        Run(failedCallback, reply.status);
}

}  // namespace kovalt
