/*
 * Builds, shortens and reads the text that carries bank accounts as a counted packet of numbered
 * rows. AccountInfoText writes it, GetLimitedAccInfo cuts it to a byte limit, and ConvertAccoRow
 * takes the first row apart, asking the database for the BIC when the row ends just before that
 * column.
 */
#include "module/cashtransfer/account_info.h"

#include "module/cashtransfer/channels/talven2_log.h"
#include "platform/base/codepage.h"
#include "platform/base/package.h"
#include "platform/base/sql.h"
#include "platform/data/query.h"

namespace cashtransfer {
namespace {

QString RowName(qsizetype number)
{
    return Text("data{}", number);
}

QString LookUpBic(const QString& bankNo)
{
    WriteTALVEN2Log(0, "银行总行：" + bankNo);
    if (bankNo.trimmed().isEmpty())
        throw Error("银行信息中的银行总行不能为空，请先维护。");

    const QString byCode = Sql(" select a.vc_ios_bank  FROM tbankinfo a  where a.vc_bank_no = {}", bankNo);
    WriteTALVEN2Log(0, "通过银行编号获取bic：" + byCode);
    // An integer is tried as the serial number first, and a row found there decides even if its
    // BIC is empty; otherwise the bank number is used.
    if (const auto serial = ParseInteger(bankNo)) {
        const QString bySerial = Sql(" select a.vc_bic_code  FROM tbankinfo a  where a.l_bank_no = {}", *serial);
        WriteTALVEN2Log(0, "通过银行序号获取bic：" + bySerial);
        if (const Record bank = SelectFirst(bySerial))
            return bank.String("vc_bic_code");
    }
    return SelectFirst(byCode).String("vc_ios_bank");
}

} // namespace

QString AccountInfoText(const QList<QStringList>& accounts)
{
    TvxPackage packet;
    packet.Add("count", accounts.size());
    for (QStringList values : accounts) {
        for (QString& value : values)
            value = value.trimmed().replace(u'|', u'｜');
        // The packet already holds "count", so its Count() is 1 for the first account, which
        // becomes data1.
        packet.Add(RowName(packet.Count()), TvxPackage::Defused(values.join(u'|')));
    }
    return packet.GetText();
}

QString GetLimitedAccInfo(const QString& text, int limit)
{
    if (Cp936Length(text) <= limit)
        return text;
    try {
        TvxPackage rows(text);
        int count = StrToInt(rows.String("count"));
        rows.Delete("count");
        QString limited = text;
        // With count 3, data3 is deleted and the packet rebuilt with count 2, so the count keeps
        // matching the rows left.
        while (Cp936Length(limited) > limit && count > 0) {
            rows.Delete(RowName(count--));
            limited = TvxPackage().Add("count", count).Add(rows).GetText();
        }
        return limited;
    } catch (const std::exception& error) {
        throw Error("GetLimitedAccInfo 异常!" + ErrorText(error));
    }
}

QString BankAccount::Row() const
{
    const QStringList values = {number, name, bankName, province, city, payNo, linkman, phone, fax, email, bic};
    return values.join("").isEmpty() ? QString() : values.join(u'|');
}

BankAccount ConvertAccoRow(const QString& text)
{
    using enum AccountColumn;
    // value() gives an empty string for a missing column. Bic is 16, so only a row of exactly 16
    // values starts the lookup; an empty row splits into one value and does not.
    const QStringList row = TvxPackage(text).String(RowName(1)).split(u'|');
    const auto at = [&](AccountColumn column) { return row.value(int(column)); };
    return {.number = at(AccountNo),
            .name = at(AccountName),
            .bankName = at(BankName),
            .province = at(Province),
            .city = at(City),
            .payNo = at(PayNo),
            .linkman = at(Linkman),
            .phone = at(Phone),
            .fax = at(Fax),
            .email = at(Email),
            .bic = row.size() == int(Bic) ? LookUpBic(at(BankNo)) : at(Bic)};
}

} // namespace cashtransfer
