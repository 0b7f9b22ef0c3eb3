#include "precompiled.h"

#include <QtTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
