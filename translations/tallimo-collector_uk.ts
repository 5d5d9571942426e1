<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>CollectorOptions</name>
    <message>
        <source>
Collects the results that Vumo Tallimo sends over the classroom network when a
round ends, and prints each one as a line of CSV:
  name, product, skill level, score, time and date

Setting up a classroom:
  1. Make a key file once (it holds a new, random program id):
       tallimo-collector --new-key-file MarkloKeyFile
  2. Copy that file, named exactly MarkloKeyFile, into the folder that holds
     Vumo Tallimo on every pupil&apos;s computer. Vumo Tallimo then asks for the
     pupil&apos;s name at the end of a round and sends the result.
  3. On the teacher&apos;s computer, start collecting and keep it running:
       tallimo-collector --key-file MarkloKeyFile --append-to results.csv
     Stop it with Ctrl+C. The CSV file opens in any spreadsheet program.

On a machine without a screen, the collector can also keep the results in
Marklo&apos;s database, an SQLite file or a school&apos;s PostgreSQL server:
  tallimo-collector --key-file MarkloKeyFile --classroom &quot;Room 4&quot; \
      --database &apos;postgresql://teacher@db.school.example/marklo&apos;
A PostgreSQL password is never given on the command line: it comes from
~/.pgpass, a service file (PGSERVICE) or PGPASSWORD.

All computers must be on the same local network, and UDP port 5563 must be
allowed in by the teacher&apos;s firewall. Results sent while the collector is not
running are lost; nothing is sent again.</source>
        <translation>
Збирає результати, які Vumo Tallimo надсилає мережею класу наприкінці
раунду, і виводить кожен із них рядком CSV (заголовок англійською):
  name, product, skill level, score, time and date
  (ім’я, програма, рівень, бали, час і дата)

Налаштування класу:
  1. Один раз створіть файл-ключ (у ньому новий випадковий ID програми):
       tallimo-collector --new-key-file MarkloKeyFile
  2. Скопіюйте цей файл, названий точно MarkloKeyFile, у теку, де лежить
     Vumo Tallimo, на комп’ютері кожного учня. Тоді Vumo Tallimo наприкінці
     раунду питає ім’я учня й надсилає результат.
  3. На комп’ютері вчителя запустіть збирання і не зупиняйте його:
       tallimo-collector --key-file MarkloKeyFile --append-to results.csv
     Зупинити: Ctrl+C. Файл CSV відкривається в будь-якій програмі
     електронних таблиць.

На комп’ютері без екрана програма-збирач може також зберігати результати
в базі даних Marklo: у файлі SQLite або на шкільному сервері PostgreSQL:
  tallimo-collector --key-file MarkloKeyFile --classroom &quot;Кабінет 4&quot; \
      --database &apos;postgresql://vchytel@db.school.example/marklo&apos;
Пароль PostgreSQL ніколи не вказують у командному рядку: його беруть
з ~/.pgpass, файлу служби (PGSERVICE) або PGPASSWORD.

Усі комп’ютери мають бути в одній локальній мережі, а брандмауер учителя
має пропускати вхідні пакети на UDP-порт 5563. Результати, надіслані, поки
програма-збирач не працює, втрачаються; повторно нічого не надсилається.</translation>
    </message>
    <message>
        <source>tallimo-collector: %1
Try &apos;tallimo-collector --help&apos;.</source>
        <translation>tallimo-collector: %1
Спробуйте «tallimo-collector --help».</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Показати цю довідку.</translation>
    </message>
    <message>
        <source>Collect for the program id in line 2 of this key file.</source>
        <translation>Збирати для ID програми з рядка 2 цього файлу-ключа.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>Write a new key file with a fresh random program id, then collect for it. An existing file is never overwritten.</source>
        <translation>Записати новий файл-ключ із новим випадковим ID програми й збирати для нього. Наявний файл ніколи не перезаписується.</translation>
    </message>
    <message>
        <source>Also append every result to this CSV file (a header line is written when the file is new).</source>
        <translation>Також дописувати кожен результат до цього файлу CSV (у новий файл спершу записується рядок заголовка).</translation>
    </message>
    <message>
        <source>Store every result in this database before printing it, as Marklo does: an SQLite file (a path, or sqlite:PATH) or postgresql://USER@HOST:PORT/DATABASE (?host=/socket/folder, ?sslmode=..., ?service=... also work).</source>
        <translation>Зберігати кожен результат у цій базі даних, перш ніж вивести його, як це робить Marklo: файл SQLite (шлях або sqlite:PATH) або postgresql://USER@HOST:PORT/DATABASE (працюють також ?host=/socket/folder, ?sslmode=..., ?service=...).</translation>
    </message>
    <message>
        <source>target</source>
        <translation>ціль</translation>
    </message>
    <message>
        <source>The classroom that the stored results come from (with --database; default: this computer&apos;s name).</source>
        <translation>Кабінет, з якого надходять збережені результати (разом із --database; типово: ім’я цього комп’ютера).</translation>
    </message>
    <message>
        <source>name</source>
        <translation>назва</translation>
    </message>
    <message>
        <source>Stop after this many results.</source>
        <translation>Зупинитися після такої кількості результатів.</translation>
    </message>
    <message>
        <source>number</source>
        <translation>кількість</translation>
    </message>
    <message>
        <source>Stop after this many seconds (with --count: exit status 3 if fewer results arrived).</source>
        <translation>Зупинитися через стільки секунд (разом із --count: код виходу 3, якщо надійшло менше результатів).</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>секунди</translation>
    </message>
    <message>
        <source>Collect for this program id (line 2 of the pupils&apos; key file).</source>
        <translation>Збирати для цього ID програми (рядок 2 файлу-ключа учнів).</translation>
    </message>
    <message>
        <source>give only one program id</source>
        <translation>вкажіть лише один ID програми</translation>
    </message>
    <message>
        <source>give exactly one of: a program id, --key-file or --new-key-file</source>
        <translation>вкажіть рівно одне з: ID програми, --key-file або --new-key-file</translation>
    </message>
    <message>
        <source>the program id is empty</source>
        <translation>ID програми порожній</translation>
    </message>
    <message>
        <source>--classroom goes with --database</source>
        <translation>--classroom використовується лише разом із --database</translation>
    </message>
    <message>
        <source>--count needs a whole number of 1 or more</source>
        <translation>--count потребує цілого числа, не меншого за 1</translation>
    </message>
    <message>
        <source>--timeout needs a number of seconds above 0 (at most 24 days)</source>
        <translation>--timeout потребує кількості секунд, більшої за 0 (щонайбільше 24 дні)</translation>
    </message>
    <message>
        <source>program-id</source>
        <translation>id-програми</translation>
    </message>
</context>
<context>
    <name>DatagramFault</name>
    <message>
        <source>a score report</source>
        <translation>звіт про результат</translation>
    </message>
    <message>
        <source>too short for a message header</source>
        <translation>закороткий для заголовка повідомлення</translation>
    </message>
    <message>
        <source>larger than a score report can be</source>
        <translation>більший, ніж може бути звіт про результат</translation>
    </message>
    <message>
        <source>its length field does not match its size</source>
        <translation>поле довжини не відповідає його розміру</translation>
    </message>
    <message>
        <source>not a score report (wrong command number)</source>
        <translation>не звіт про результат (неправильний номер команди)</translation>
    </message>
    <message>
        <source>its text is not valid UTF-8</source>
        <translation>його текст не є правильним UTF-8</translation>
    </message>
</context>
<context>
    <name>NewKeyFile</name>
    <message>
        <source>%1 already exists; a key file is never overwritten: use it as it is, or choose another name</source>
        <translation>%1 уже існує; файл-ключ ніколи не перезаписується: використайте його як є або виберіть іншу назву</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>не вдається створити %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не вдається записати %1: %2</translation>
    </message>
</context>
<context>
    <name>PracticeMode</name>
    <message>
        <source>Simple Recognition</source>
        <translation>Розпізнавання дробів</translation>
    </message>
    <message>
        <source>Addition Practice</source>
        <translation>Додавання дробів</translation>
    </message>
    <message>
        <source>Subtraction Practice</source>
        <translation>Віднімання дробів</translation>
    </message>
    <message>
        <source>Reduce Fractions</source>
        <translation>Скорочення дробів</translation>
    </message>
    <message>
        <source>Estimate Fractional Values</source>
        <translation>Оцінювання дробів</translation>
    </message>
    <message>
        <source>Unknown mode</source>
        <translation>Невідомий режим</translation>
    </message>
</context>
<context>
    <name>tallimo</name>
    <message>
        <source>Vumo Tallimo sends nothing for a program id of 4 characters or fewer, such as &quot;%1&quot;.</source>
        <translation>Vumo Tallimo нічого не надсилає для ID програми, коротшого за 5 символів, як-от «%1».</translation>
    </message>
    <message>
        <source>232.0.0.0/8, which is kept for source-specific multicast</source>
        <translation>232.0.0.0/8, що зарезервовано для багатоадресного мовлення з визначеним джерелом (SSM)</translation>
    </message>
    <message>
        <source>224.0.0.0/24, which is kept for the network&apos;s own control traffic</source>
        <translation>224.0.0.0/24, що зарезервовано для службового трафіку самої мережі</translation>
    </message>
    <message>
        <source>The program id &quot;%1&quot; sends to the group %2, in %3: network switches and routers may not pass its results on. Make a new key file for the classroom if results do not arrive.</source>
        <translation>ID програми «%1» надсилає до групи %2, яка входить до %3: мережеві комутатори й маршрутизатори можуть не передавати її результати. Якщо результати не надходять, створіть для кабінету новий файл-ключ.</translation>
    </message>
    <message>
        <source>the program id is empty</source>
        <translation>ID програми порожній</translation>
    </message>
    <message>
        <source>%1 is missing, unreadable or has no program id on its line 2</source>
        <translation>%1 відсутній, не читається або не містить ID програми в рядку 2</translation>
    </message>
    <message>
        <source>Wrote the key file %1 with the new program id &quot;%2&quot;. Copy it, named MarkloKeyFile, next to Vumo Tallimo on every pupil&apos;s computer.</source>
        <translation>Записано файл-ключ %1 з новим ID програми «%2». Скопіюйте його під назвою MarkloKeyFile поруч із Vumo Tallimo на комп’ютер кожного учня.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 пошкоджено: %2</translation>
    </message>
    <message>
        <source>its first line does not end within its first %1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its second line does not end within %1 KiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its second line holds a NUL byte</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallimo-collector</name>
    <message>
        <source>Warning: %1</source>
        <translation>Попередження: %1</translation>
    </message>
    <message>
        <source>Storing the results in %1 (classroom &quot;%2&quot;).</source>
        <translation>Результати зберігаються в %1 (кабінет «%2»).</translation>
    </message>
</context>
<context>
    <name>tallimo::ScoreReportReceiver</name>
    <message>
        <source>cannot use UDP port %1: %2</source>
        <translation>не вдається використати UDP-порт %1: %2</translation>
    </message>
    <message>
        <source>cannot join the group %1 (is this computer connected to a network?): %2</source>
        <translation>не вдається приєднатися до групи %1 (чи під’єднано цей комп’ютер до мережі?): %2</translation>
    </message>
</context>
<context>
    <name>tallimo::collector::Collector</name>
    <message>
        <source>Collecting for program id &quot;%1&quot; (group %2, UDP port %3). Waiting for results...</source>
        <translation>Збирання для ID програми «%1» (група %2, UDP-порт %3). Очікування результатів...</translation>
    </message>
    <message>
        <source>Received %1; ignored %2.</source>
        <translation>Отримано: %1; пропущено: %2.</translation>
    </message>
    <message>
        <source>Ignored a datagram of %1 from %2: %3 (%4 ignored so far).</source>
        <translation>Пропущено датаграму розміром %1 від %2: %3 (усього пропущено: %4).</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n результат</numerusform>
            <numerusform>%n результати</numerusform>
            <numerusform>%n результатів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n malformed datagram(s)</source>
        <translation>
            <numerusform>%n пошкоджена датаграма</numerusform>
            <numerusform>%n пошкоджені датаграми</numerusform>
            <numerusform>%n пошкоджених датаграм</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n байт</numerusform>
            <numerusform>%n байти</numerusform>
            <numerusform>%n байтів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tallimo::collector::ReportRecorder</name>
    <message>
        <source>cannot open %1: %2</source>
        <translation>не вдається відкрити %1: %2</translation>
    </message>
    <message>
        <source>storing the %1 that waited in %2 when it last stopped.</source>
        <translation>зберігаються результати, що чекали в %2 з часу останньої зупинки: %1.</translation>
    </message>
    <message>
        <source>could not store a result in the database %1: %2
The results are still printed and kept in %3; they will be stored when the database takes them again (trying again in %4 s).</source>
        <translation>не вдалося зберегти результат у базі даних %1: %2
Результати й далі виводяться і зберігаються в %3; їх буде збережено, коли база даних знову їх прийматиме (нова спроба через %4 с).</translation>
    </message>
    <message>
        <source>the database %1 refuses the results: %2 (%3 waiting).</source>
        <translation>база даних %1 не приймає результати: %2 (у черзі: %3).</translation>
    </message>
    <message>
        <source>the database %1 does not answer (%2); the results are still printed and kept in %3 (%4 waiting).</source>
        <translation>база даних %1 не відповідає (%2); результати й далі виводяться і зберігаються в %3 (у черзі: %4).</translation>
    </message>
    <message>
        <source>the database %1 took the %2 that had waited for it.</source>
        <translation>база даних %1 прийняла результати, що на неї чекали: %2.</translation>
    </message>
    <message>
        <source>%1 could not be stored in the database %2: %3
They are in the output above, and kept in %4 to be stored at the next start.</source>
        <translation>не вдалося зберегти в базі даних %2: %1; причина: %3
Вони є у виводі вище і зберігаються в %4, щоб їх було збережено під час наступного запуску.</translation>
    </message>
    <message>
        <source>could not append to %1: %2</source>
        <translation>не вдалося дописати до %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n результат</numerusform>
            <numerusform>%n результати</numerusform>
            <numerusform>%n результатів</numerusform>
        </translation>
    </message>
</context>
</TS>
