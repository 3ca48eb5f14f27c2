/*
 * Each call runs one qtkeychain job as a coroutine: start it, suspend until it finishes, take the
 * outcome, then release the job. write and remove share run for this, and removeAll goes through
 * remove.
 */
#include "keychain_secure_store.h"

#include <QCoroSignal>
#include <qt6keychain/keychain.h>

namespace {
const QString kService = QStringLiteral("pelmorav3");
// Every key this application files; removeAll deletes each.
const QStringList kKnownKeys = {QStringLiteral("token"), QStringLiteral("apiUrl")};

template <typename Job>
QCoro::Task<bool> run(Job *job) {
    // The job must outlive its finished signal, because its error is read after the await.
    job->setAutoDelete(false);
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
    const bool ok = job->error() == QKeychain::NoError;
    job->deleteLater();
    co_return ok;
}
} // namespace

QCoro::Task<bool> KeychainSecureKeyStore::write(QString key, QString value) {
    auto *job = new QKeychain::WritePasswordJob(kService);
    job->setKey(key);
    job->setTextData(value);
    co_return co_await run(job);
}

QCoro::Task<std::optional<QString>> KeychainSecureKeyStore::read(QString key) {
    auto *job = new QKeychain::ReadPasswordJob(kService);
    job->setKey(key);
    job->setAutoDelete(false);
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
    std::optional<QString> value;
    // An entry stored with an empty text still gives a value.
    if (job->error() == QKeychain::NoError) value = job->textData();
    job->deleteLater();
    co_return value;
}

QCoro::Task<bool> KeychainSecureKeyStore::remove(QString key) {
    auto *job = new QKeychain::DeletePasswordJob(kService);
    job->setKey(key);
    co_return co_await run(job);
}

QCoro::Task<bool> KeychainSecureKeyStore::removeAll() {
    bool ok = true;
    // The await stands left of the &&, so one failed key does not keep the later ones from being
    // deleted.
    for (const auto &key : kKnownKeys) ok = (co_await remove(key)) && ok;
    co_return ok;
}
