<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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
Recolhe os resultados que o Vumo Tallimo envia pela rede da sala de aula ao
fim de cada rodada e escreve cada um como uma linha CSV com as colunas (o
cabeçalho fica em inglês):
  name, product, skill level, score, time and date
  (nome, produto, nível, pontuação, hora e data)

Como preparar uma sala:
  1. Crie uma vez um arquivo de chave (ele contém um ID de programa novo e
     aleatório):
       tallimo-collector --new-key-file MarkloKeyFile
  2. Copie esse arquivo, com o nome exato MarkloKeyFile, para a pasta que
     contém o Vumo Tallimo no computador de cada aluno. O Vumo Tallimo passa
     a pedir o nome do aluno no fim de cada rodada e envia o resultado.
  3. No computador do professor, inicie a coleta e deixe o coletor rodando:
       tallimo-collector --key-file MarkloKeyFile --append-to results.csv
     Para parar, use Ctrl+C. O arquivo CSV abre em qualquer programa de
     planilhas.

Em uma máquina sem tela, o coletor também pode guardar os resultados no
banco de dados do Marklo, um arquivo SQLite ou um servidor PostgreSQL da
escola:
  tallimo-collector --key-file MarkloKeyFile --classroom &quot;Sala 4&quot; \
      --database &apos;postgresql://professor@db.escola.example/marklo&apos;
A senha do PostgreSQL nunca é dada na linha de comando: ela vem do
~/.pgpass, de um arquivo de serviço (PGSERVICE) ou de PGPASSWORD.

Todos os computadores devem estar na mesma rede local, e o firewall do
professor deve deixar entrar a porta UDP 5563. Resultados enviados enquanto
o coletor não está rodando se perdem; nada é reenviado.</translation>
    </message>
    <message>
        <source>tallimo-collector: %1
Try &apos;tallimo-collector --help&apos;.</source>
        <translation>tallimo-collector: %1
Experimente “tallimo-collector --help”.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>Collect for the program id in line 2 of this key file.</source>
        <translation>Coleta para o ID de programa da linha 2 deste arquivo de chave.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>Write a new key file with a fresh random program id, then collect for it. An existing file is never overwritten.</source>
        <translation>Grava um novo arquivo de chave com um ID de programa aleatório novo e depois coleta para ele. Um arquivo existente nunca é sobrescrito.</translation>
    </message>
    <message>
        <source>Also append every result to this CSV file (a header line is written when the file is new).</source>
        <translation>Acrescenta também cada resultado a este arquivo CSV (uma linha de cabeçalho é gravada quando o arquivo é novo).</translation>
    </message>
    <message>
        <source>Store every result in this database before printing it, as Marklo does: an SQLite file (a path, or sqlite:PATH) or postgresql://USER@HOST:PORT/DATABASE (?host=/socket/folder, ?sslmode=..., ?service=... also work).</source>
        <translation>Guarda cada resultado neste banco de dados antes de escrevê-lo, como faz o Marklo: um arquivo SQLite (um caminho, ou sqlite:CAMINHO) ou postgresql://USUARIO@SERVIDOR:PORTA/BANCO (?host=/pasta/do/socket, ?sslmode=..., ?service=... também funcionam).</translation>
    </message>
    <message>
        <source>target</source>
        <translation>destino</translation>
    </message>
    <message>
        <source>The classroom that the stored results come from (with --database; default: this computer&apos;s name).</source>
        <translation>A sala de onde vêm os resultados guardados (com --database; padrão: o nome deste computador).</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <source>Stop after this many results.</source>
        <translation>Para depois deste número de resultados.</translation>
    </message>
    <message>
        <source>number</source>
        <translation>número</translation>
    </message>
    <message>
        <source>Stop after this many seconds (with --count: exit status 3 if fewer results arrived).</source>
        <translation>Para depois deste número de segundos (com --count: código de saída 3 se chegaram menos resultados).</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Collect for this program id (line 2 of the pupils&apos; key file).</source>
        <translation>Coleta para este ID de programa (linha 2 do arquivo de chave dos alunos).</translation>
    </message>
    <message>
        <source>give only one program id</source>
        <translation>informe um só ID de programa</translation>
    </message>
    <message>
        <source>give exactly one of: a program id, --key-file or --new-key-file</source>
        <translation>informe exatamente um destes: um ID de programa, --key-file ou --new-key-file</translation>
    </message>
    <message>
        <source>the program id is empty</source>
        <translation>o ID do programa está vazio</translation>
    </message>
    <message>
        <source>--classroom goes with --database</source>
        <translation>--classroom só pode ser usado com --database</translation>
    </message>
    <message>
        <source>--count needs a whole number of 1 or more</source>
        <translation>--count precisa de um número inteiro maior ou igual a 1</translation>
    </message>
    <message>
        <source>--timeout needs a number of seconds above 0 (at most 24 days)</source>
        <translation>--timeout precisa de um número de segundos maior que 0 (no máximo 24 dias)</translation>
    </message>
    <message>
        <source>program-id</source>
        <translation>id-do-programa</translation>
    </message>
</context>
<context>
    <name>DatagramFault</name>
    <message>
        <source>a score report</source>
        <translation>um relatório de pontuação</translation>
    </message>
    <message>
        <source>too short for a message header</source>
        <translation>curto demais para um cabeçalho de mensagem</translation>
    </message>
    <message>
        <source>larger than a score report can be</source>
        <translation>maior do que um relatório de pontuação pode ser</translation>
    </message>
    <message>
        <source>its length field does not match its size</source>
        <translation>o campo de comprimento não corresponde ao tamanho</translation>
    </message>
    <message>
        <source>not a score report (wrong command number)</source>
        <translation>não é um relatório de pontuação (número de comando errado)</translation>
    </message>
    <message>
        <source>its text is not valid UTF-8</source>
        <translation>o texto não é UTF-8 válido</translation>
    </message>
</context>
<context>
    <name>NewKeyFile</name>
    <message>
        <source>%1 already exists; a key file is never overwritten: use it as it is, or choose another name</source>
        <translation>%1 já existe; um arquivo de chave nunca é sobrescrito: use-o como está ou escolha outro nome</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>não é possível criar %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não é possível gravar %1: %2</translation>
    </message>
</context>
<context>
    <name>PracticeMode</name>
    <message>
        <source>Simple Recognition</source>
        <translation>Reconhecimento simples</translation>
    </message>
    <message>
        <source>Addition Practice</source>
        <translation>Adição de frações</translation>
    </message>
    <message>
        <source>Subtraction Practice</source>
        <translation>Subtração de frações</translation>
    </message>
    <message>
        <source>Reduce Fractions</source>
        <translation>Simplificar frações</translation>
    </message>
    <message>
        <source>Estimate Fractional Values</source>
        <translation>Estimar frações</translation>
    </message>
    <message>
        <source>Unknown mode</source>
        <translation>Modo desconhecido</translation>
    </message>
</context>
<context>
    <name>tallimo</name>
    <message>
        <source>Vumo Tallimo sends nothing for a program id of 4 characters or fewer, such as &quot;%1&quot;.</source>
        <translation>O Vumo Tallimo não envia nada quando o ID do programa tem 4 caracteres ou menos, como “%1”.</translation>
    </message>
    <message>
        <source>232.0.0.0/8, which is kept for source-specific multicast</source>
        <translation>232.0.0.0/8, reservado para multicast de origem específica</translation>
    </message>
    <message>
        <source>224.0.0.0/24, which is kept for the network&apos;s own control traffic</source>
        <translation>224.0.0.0/24, reservado para o tráfego de controle da própria rede</translation>
    </message>
    <message>
        <source>The program id &quot;%1&quot; sends to the group %2, in %3: network switches and routers may not pass its results on. Make a new key file for the classroom if results do not arrive.</source>
        <translation>O ID do programa “%1” envia para o grupo %2, em %3: switches e roteadores da rede podem não repassar os resultados. Se os resultados não chegarem, crie um novo arquivo de chave para a sala.</translation>
    </message>
    <message>
        <source>the program id is empty</source>
        <translation>o ID do programa está vazio</translation>
    </message>
    <message>
        <source>%1 is missing, unreadable or has no program id on its line 2</source>
        <translation>%1 não existe, não pode ser lido ou não tem um ID de programa na linha 2</translation>
    </message>
    <message>
        <source>Wrote the key file %1 with the new program id &quot;%2&quot;. Copy it, named MarkloKeyFile, next to Vumo Tallimo on every pupil&apos;s computer.</source>
        <translation>Arquivo de chave %1 gravado com o novo ID de programa “%2”. Copie-o, com o nome MarkloKeyFile, para junto do Vumo Tallimo no computador de cada aluno.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 está danificado: %2</translation>
    </message>
    <message>
        <source>its first line does not end within its first %1 MiB</source>
        <translation>a primeira linha não termina dentro dos primeiros %1 MiB</translation>
    </message>
    <message>
        <source>its second line does not end within %1 KiB</source>
        <translation>a segunda linha não termina dentro de %1 KiB</translation>
    </message>
    <message>
        <source>its second line holds a NUL byte</source>
        <translation>a segunda linha contém um byte NUL</translation>
    </message>
</context>
<context>
    <name>tallimo-collector</name>
    <message>
        <source>Warning: %1</source>
        <translation>Aviso: %1</translation>
    </message>
    <message>
        <source>Storing the results in %1 (classroom &quot;%2&quot;).</source>
        <translation>Guardando os resultados em %1 (sala “%2”).</translation>
    </message>
</context>
<context>
    <name>tallimo::ScoreReportReceiver</name>
    <message>
        <source>cannot use UDP port %1: %2</source>
        <translation>não é possível usar a porta UDP %1: %2</translation>
    </message>
    <message>
        <source>cannot join the group %1 (is this computer connected to a network?): %2</source>
        <translation>não é possível entrar no grupo %1 (o computador está conectado a uma rede?): %2</translation>
    </message>
</context>
<context>
    <name>tallimo::collector::Collector</name>
    <message>
        <source>Collecting for program id &quot;%1&quot; (group %2, UDP port %3). Waiting for results...</source>
        <translation>Coletando para o ID de programa “%1” (grupo %2, porta UDP %3). Aguardando resultados...</translation>
    </message>
    <message>
        <source>Received %1; ignored %2.</source>
        <translation>Recebidos: %1; ignorados: %2.</translation>
    </message>
    <message>
        <source>Ignored a datagram of %1 from %2: %3 (%4 ignored so far).</source>
        <translation>Datagrama de %1 vindo de %2 ignorado: %3 (ignorados até agora: %4).</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n resultado</numerusform>
            <numerusform>%n resultados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n malformed datagram(s)</source>
        <translation>
            <numerusform>%n datagrama malformado</numerusform>
            <numerusform>%n datagramas malformados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tallimo::collector::ReportRecorder</name>
    <message>
        <source>cannot open %1: %2</source>
        <translation>não é possível abrir %1: %2</translation>
    </message>
    <message>
        <source>storing the %1 that waited in %2 when it last stopped.</source>
        <translation>guardando o que estava aguardando em %2 quando o coletor parou pela última vez: %1.</translation>
    </message>
    <message>
        <source>could not store a result in the database %1: %2
The results are still printed and kept in %3; they will be stored when the database takes them again (trying again in %4 s).</source>
        <translation>não foi possível guardar um resultado no banco de dados %1: %2
Os resultados continuam sendo escritos e ficam guardados em %3; serão gravados quando o banco de dados voltar a aceitá-los (nova tentativa em %4 s).</translation>
    </message>
    <message>
        <source>the database %1 refuses the results: %2 (%3 waiting).</source>
        <translation>o banco de dados %1 recusa os resultados: %2 (aguardando: %3).</translation>
    </message>
    <message>
        <source>the database %1 does not answer (%2); the results are still printed and kept in %3 (%4 waiting).</source>
        <translation>o banco de dados %1 não responde (%2); os resultados continuam sendo escritos e ficam guardados em %3 (aguardando: %4).</translation>
    </message>
    <message>
        <source>the database %1 took the %2 that had waited for it.</source>
        <translation>o banco de dados %1 aceitou o que estava aguardando: %2.</translation>
    </message>
    <message>
        <source>%1 could not be stored in the database %2: %3
They are in the output above, and kept in %4 to be stored at the next start.</source>
        <translation>não foi possível guardar no banco de dados %2: %1 (%3)
Tudo está na saída acima e fica guardado em %4 para ser gravado na próxima inicialização.</translation>
    </message>
    <message>
        <source>could not append to %1: %2</source>
        <translation>não foi possível acrescentar a %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n resultado</numerusform>
            <numerusform>%n resultados</numerusform>
        </translation>
    </message>
</context>
</TS>
