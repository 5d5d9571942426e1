#pragma once

#include <QObject>
#include <QThread>
#include <functional>
#include <memory>

namespace tallimo::exchange {

// Runs `job` on a thread of its own (a job that opens its own database connection keeps the
// database out of the caller's thread) and hands its result to `done` on the context's thread,
// unless the context is gone by then.
template <class Result>
void runInBackground(QObject* context, std::function<Result()> job,
                     std::function<void(const Result&)> done)
{
    auto result = std::make_shared<Result>();
    QThread* thread = QThread::create([job = std::move(job), result] { *result = job(); });
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    QObject::connect(thread, &QThread::finished, context,
                     [result, done = std::move(done)] { done(*result); });
    thread->start();
}

} // namespace tallimo::exchange
