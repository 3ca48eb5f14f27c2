#pragma once
// The local test server on a thread of its own, as a remote server answers from another machine: sending
// megabytes of reply is then not work of the thread whose time a bench measures.
#include <QMetaObject>
#include <QThread>
#include <utility>

#include "test_server.h"

class ThreadedServer {
public:
    ThreadedServer() {
        m_thread.start();
        m_server = new TestServer;
        m_server->moveToThread(&m_thread);
        run([this] { m_server->start(); });
    }
    ~ThreadedServer() {
        run([this] { delete m_server; });
        m_thread.quit();
        m_thread.wait();
    }
    ThreadedServer(const ThreadedServer &) = delete;
    ThreadedServer &operator=(const ThreadedServer &) = delete;

    // Runs `work` on the server's thread and waits for it.
    template <class Work>
    void run(Work &&work) {
        QMetaObject::invokeMethod(m_server, std::forward<Work>(work), Qt::BlockingQueuedConnection);
    }
    TestServer *server() const { return m_server; }

private:
    QThread m_thread;
    TestServer *m_server = nullptr;
};
