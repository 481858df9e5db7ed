// Errors that a handler does not catch itself. They carry the exact text the user sees;
// the application's event dispatch shows it and the program stays usable.
#pragma once

#include <QString>
#include <exception>

namespace numarium {

class NumariumError : public std::exception {
public:
    explicit NumariumError(QString message)
        : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A text that should have held a number. The message quotes it, cut to a readable length.
class ConversionError final : public NumariumError {
public:
    using NumariumError::NumariumError;
    static ConversionError invalidInteger(const QString& text);
    static ConversionError invalidFloat(const QString& text);
};

// A file that could not be opened, read or written.
class FileError final : public NumariumError {
public:
    using NumariumError::NumariumError;
};

} // namespace numarium
