#pragma once

#include <QMetaObject>
#include <QObject>

#include <utility>

// The one way from a worker thread (a transfer, a series, a port search) to
// a window: the call runs on the receiver's thread, in the order posted, and
// is dropped with the receiver, should it go first.
template <typename F>
void PostToWindow(QObject* receiver, F&& call)
{
    QMetaObject::invokeMethod(receiver, std::forward<F>(call), Qt::QueuedConnection);
}

// As PostToWindow, and the worker waits until the call has run (a question
// to the user). Never from the receiver's own thread.
template <typename F>
void AskWindow(QObject* receiver, F&& call)
{
    QMetaObject::invokeMethod(receiver, std::forward<F>(call), Qt::BlockingQueuedConnection);
}
