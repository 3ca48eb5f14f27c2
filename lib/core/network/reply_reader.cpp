#include "reply_reader.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace reply_reader {

QThreadPool *readerPool() {
    static QThreadPool *pool = [] {
        // Owned by the application, which waits for a read under way when it ends.
        auto *p = new QThreadPool(QCoreApplication::instance());
        p->setMaxThreadCount(1);
        return p;
    }();
    return pool;
}

} // namespace reply_reader
