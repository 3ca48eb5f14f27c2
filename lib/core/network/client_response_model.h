#pragma once
// The result of one server call. A caller decides success by `error` alone: absent means success.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

#include "app_export.h"

struct APP_EXPORT HttpReply {
    int status = 0;
    QList<QPair<QByteArray, QByteArray>> headers;
    // The decoded body: an object or array (or any JSON value) for a JSON reply, a string for a reply that is
    // not declared as JSON, null for an empty reply.
    // Left null when the request deferred reading its body (ApiOptions::deferBody).
    nlohmann::json body;
    QByteArray rawBody;
    // The reply declared a JSON content type.
    bool declaredJson = false;
};

struct APP_EXPORT ClientResponseModel {
    std::optional<HttpReply> data;
    std::optional<QString> error;
    std::optional<int> statusCode;
    std::optional<QString> errorMessage;

    bool ok() const { return !error.has_value(); }
    // The decoded body, or null when there is no reply.
    const nlohmann::json &body() const;
    // A request whose whole answer is "true" (as JSON or as plain text): a 200 with any other body, or none,
    // does not say that the server did it.
    bool answeredTrue() const;
};
