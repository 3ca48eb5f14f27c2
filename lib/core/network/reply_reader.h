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

// The body of a reply read on the reader thread: readBytes is given the body (a QByteArray) and returns a
// std::optional. std::nullopt for a failed reply, and for a body that is empty or not declared as JSON.
// The response is taken by value: the coroutine outlives the caller's expression.
template <class ReadBytes>
auto readBodyOffThread(ClientResponseModel response, ReadBytes readBytes)
    -> QCoro::Task<decltype(readBytes(std::declval<const QByteArray &>()))> {
    using Result = decltype(readBytes(std::declval<const QByteArray &>()));
    if (!response.ok() || !response.data || !response.data->declaredJson || response.data->rawBody.isEmpty())
        co_return Result{};
    QByteArray raw = std::move(response.data->rawBody);
    response = {};
    if (std::size_t(raw.size()) >= Json::kReadInPartsFrom)
        workers::wake(); // read in parts: the threads start while the reader does
    // The result travels back behind a pointer: the future hands out copies.
    // Whatever a reader throws (memory it could not get, above all) is a failed reply: the coroutine waiting on
    // it resumes, and the store ends its load.
    QFuture<std::shared_ptr<Result>> future =
        QtConcurrent::run(readerPool(), [raw = std::move(raw), readBytes = std::move(readBytes)] {
            try {
                return std::make_shared<Result>(readBytes(raw));
            } catch (...) {
                return std::make_shared<Result>();
            }
        });
    std::shared_ptr<Result> result = co_await future;
    co_return std::move(*result);
}

// read: a generic callable given the root value (Json::FastValue, or nlohmann::json for the bytes only nlohmann
// reads) and returning a std::optional. std::nullopt as above, and for a body that is not JSON or nested too
// deep: the replies the services counted as failed before.
template <class Read>
auto readOffThread(ClientResponseModel response, Read read)
    -> QCoro::Task<decltype(read(std::declval<const nlohmann::json &>()))> {
    return readBodyOffThread(std::move(response), [read = std::move(read)](const QByteArray &raw) {
        return Json::readJson(Json::bytesOf(raw), read);
    });
}

// A reply holding one record.
template <class T>
QCoro::Task<std::optional<T>> readRecord(ClientResponseModel response) {
    return readOffThread(std::move(response), [](const auto &root) { return T::fromJson(root); });
}

// A reply holding a list of records: std::nullopt unless it is a list and every entry reads. A large list is
// read in parts on several threads (Json::readReplyList).
template <class T>
QCoro::Task<std::optional<std::vector<T>>> readList(ClientResponseModel response) {
    return readBodyOffThread(std::move(response), [](const QByteArray &raw) {
        return Json::readReplyList<T>(Json::bytesOf(raw), std::size_t(raw.capacity()));
    });
}

// A reply holding a list whose entries stand alone (Json::EntriesReader): std::nullopt unless it is a list.
template <class T, class Keep>
QCoro::Task<std::optional<std::vector<T>>> readEntries(ClientResponseModel response, Keep keep) {
    return readOffThread(std::move(response), Json::EntriesReader<T, Keep>{std::move(keep)});
}

// Frees records on a worker: a large catalogue takes tens of milliseconds to free, too long for a frame.
template <class T>
void releaseOffThread(T &&records) {
    auto finished = QtConcurrent::run([held = std::forward<T>(records)]() mutable { T().swap(held); });
    Q_UNUSED(finished);
}

} // namespace reply_reader
