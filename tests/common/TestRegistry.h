// Lets every test file of a module folder add its test classes to the folder's one program.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

namespace numtest {
using Factory = std::function<std::unique_ptr<QObject>()>;
int registerTest(const char* name, Factory factory);
} // namespace numtest

#define NUMARIUM_TEST(Class)                                                                       \
    static const int numarium_test_registered_##Class =                                            \
        numtest::registerTest(#Class, [] { return std::make_unique<Class>(); });
