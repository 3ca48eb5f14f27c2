#pragma once

#include "platform_services.h"

// The system keychain through qtkeychain. Entries are filed under the service name "pelmorav3". Without a
// keychain service every job fails at once; the calls then report false / nothing.
class KeychainSecureKeyStore : public SecureKeyStore {
public:
    QCoro::Task<bool> write(QString key, QString value) override;
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<bool> remove(QString key) override;
    QCoro::Task<bool> removeAll() override;
};
