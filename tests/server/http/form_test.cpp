/*
 * Tests the parser for url-encoded bodies and the checked reads on its result. A malformed body
 * throws while it is parsed; a missing, unsuitable or unexpected field throws when it is asked
 * for.
 */
#include "server/http/form.h"
#include "server/http/http_error.h"

#include <gtest/gtest.h>

namespace kovalt::server {
namespace {

TEST(Form, DecodesTheUrlEncodedForm) {
    // An escaped %2B stays a plus while a bare + turns into a space, and escapes above 127 come
    // out as raw bytes.
    Form form = Form::parse("userId=42&banana=a%2Bb+c&empty=&name=%C3%A9t%C3%A9");
    EXPECT_EQ(form.integer("userId", 0, 100), 42);
    EXPECT_EQ(form.text("banana"), "a+b c");
    EXPECT_EQ(form.text("empty"), "");
    EXPECT_EQ(form.text("name"), "\xC3\xA9t\xC3\xA9");
    EXPECT_TRUE(Form::parse("").has("x") == false);
}

TEST(Form, RefusesMalformedRepeatedMissingAndUnexpectedFields) {
    for (const char* body : {"a=1&a=2", "a=%", "a=%4", "a=%G1", "a", "=1", "a=1&", "&a=1", "a=1&&b=2"})
        EXPECT_THROW(Form::parse(body), HttpError) << body;
    // This body parses; its values fail when read as integers, for being out of range or not plain
    // decimal.
    Form form = Form::parse("n=12&big=99999999999999999999&neg=-3&odd=1e3&plus=%2B4");
    EXPECT_THROW(form.text("missing"), HttpError);
    EXPECT_THROW(form.integer("n", 0, 11), HttpError);
    EXPECT_THROW(form.integer("big", 0, 1), HttpError);
    EXPECT_THROW(form.integer("odd", 0, 10000), HttpError);
    EXPECT_THROW(form.integer("plus", 0, 10), HttpError);
    EXPECT_THROW(Form::parse("z=007").integer("z", 0, 10), HttpError);
    EXPECT_THROW(Form::parse("z=-0").integer("z", -1, 10), HttpError);
    EXPECT_EQ(form.integer("neg", -5, 0), -3);
    EXPECT_THROW(form.allowOnly({"n", "big"}), HttpError);
    EXPECT_NO_THROW(form.allowOnly({"n", "big", "neg", "odd", "plus"}));
    try {
        form.text("missing");
    } catch (const HttpError& error) {
        EXPECT_EQ(error.status(), 400);
    }
}

}  // namespace
}  // namespace kovalt::server
