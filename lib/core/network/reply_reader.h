#pragma once
// Reading a large reply into records off the window's thread: the parse and the records are built on a worker,
// and the awaiting coroutine resumes on its own thread with the finished records.
// For requests made with ApiOptions::deferBody; every record reads through the fast readers (json_fast.h).

#include <QCoroFuture>
#include <QCoroTask>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>
#include <utility>

#include "app_export.h"
#include "client_response_model.h"
#include "json_fast.h"

class QThreadPool;

namespace reply_reader {

// The one worker that reads replies, in the order they arrived: two replies to the same request (a table
// reloaded twice) hand their records over in that order, as they did when read on the window's thread.
APP_EXPORT QThreadPool *readerPool();

// read: a generic callable given the root value (Json::FastValue, or nlohmann::json for the bytes only nlohmann
// reads) and returning a std::optional. std::nullopt for a failed reply, and for a body that is empty, not
// declared as JSON, not JSON or nested too deep: the replies the services counted as failed before.
// The response is taken by value: the coroutine outlives the caller's expression.
template <class Read>
auto readOffThread(ClientResponseModel response, Read read)
    -> QCoro::Task<decltype(read(std::declval<const nlohmann::json &>()))> {
    using Result = decltype(read(std::declval<const nlohmann::json &>()));
    if (!response.ok() || !response.data || !response.data->declaredJson || response.data->rawBody.isEmpty())
        co_return Result{};
    QByteArray raw = std::move(response.data->rawBody);
    response = {};
    // The result travels back behind a pointer: the future hands out copies.
    QFuture<std::shared_ptr<Result>> future = QtConcurrent::run(readerPool(), [raw = std::move(raw), read = std::move(read)] {
        return std::make_shared<Result>(Json::readJson(Json::bytesOf(raw), read));
    });
    std::shared_ptr<Result> result = co_await future;
    co_return std::move(*result);
}

// A reply holding one record.
template <class T>
QCoro::Task<std::optional<T>> readRecord(ClientResponseModel response) {
    return readOffThread(std::move(response), [](const auto &root) { return T::fromJson(root); });
}

// A reply holding a list of records: std::nullopt unless it is a list and every entry reads.
template <class T>
QCoro::Task<std::optional<std::vector<T>>> readList(ClientResponseModel response) {
    return readOffThread(std::move(response), Json::ListReader<T>{});
}

// Frees records on a worker: a large catalogue takes tens of milliseconds to free, too long for a frame.
template <class T>
void releaseOffThread(T &&records) {
    auto finished = QtConcurrent::run([held = std::forward<T>(records)]() mutable { T().swap(held); });
    Q_UNUSED(finished);
}

} // namespace reply_reader
